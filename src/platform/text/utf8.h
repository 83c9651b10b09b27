#pragma once

#include <string>
#include <string_view>

namespace kessfall {

/// Each byte that is no part of a well-formed character becomes U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

/// The capital of a letter of ASCII or Latin-1, which covers English and Spanish; anything else as it is.
char32_t ToCapital(char32_t code);

}  // namespace kessfall
