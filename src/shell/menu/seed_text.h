#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kessfall {

/// A few random letters and digits, or now and then one of the texts that players know.
std::string GenerateRandomSeed();

/// One text for each number that `GenerateRandomSeed` can lead to. Many texts share a number, so they are few.
std::vector<std::string> EveryRandomSeed();

/// The number that seeds the facility. Players share seed texts, so this must never change.
int32_t GetIntFromSeed(std::string_view seed);

}  // namespace kessfall
