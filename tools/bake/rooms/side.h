/*
 * Ties six named directions to their vectors and sets the size of a cell.
 */
#pragma once

#include <array>

#include "platform/core/math.h"

namespace kessfall::bake::rooms {

/// North is +z and east is +x.
enum class Side { kNorth, kEast, kSouth, kWest, kUp, kDown };

constexpr auto EnumNames(Side) { return std::array{"north", "east", "south", "west", "up", "down"}; }

inline constexpr std::array kWallSides = {Side::kNorth, Side::kEast, Side::kSouth, Side::kWest};

inline Vec3 DirectionOf(Side side) {
  // Indexed by the enum's value, so the order here must follow that of the enumerators.
  const std::array directions = {kForward, kRight, -kForward, -kRight, kUp, -kUp};
  return directions[static_cast<size_t>(side)];
}

inline constexpr float kCellSize = 20.5f;

}  // namespace kessfall::bake::rooms
