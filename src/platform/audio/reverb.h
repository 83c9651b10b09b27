#pragma once

#include <array>

namespace kessfall {

/// The kind of space that positional sounds ring in.
enum class Reverb { kNone, kOffice, kCorridor, kHall, kTunnel, kCavern, kForest, kOutdoors };

constexpr auto EnumNames(Reverb) {
  return std::array{"none", "office", "corridor", "hall", "tunnel", "cavern", "forest", "outdoors"};
}

}  // namespace kessfall
