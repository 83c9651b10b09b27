#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kessfall {

/// Without the white space at both ends.
std::string_view Trimmed(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Only ASCII letters change.
std::string Lowercase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
/// With every `from`, which must not be empty, replaced.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kessfall
