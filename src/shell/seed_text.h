#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kessfall {

/// A few random letters and digits, or now and then one of the texts that players know.
std::string GenerateRandomSeed();

/// The number that seeds the facility. Players share seed texts, so this must never change.
int32_t GetIntFromSeed(std::string_view seed);

}  // namespace kessfall
