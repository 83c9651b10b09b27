#pragma once

#include "bake/textures/placement.h"

namespace kessfall::bake {

/// Clouds that tile: each octave has features half the size of the one before, and `gain` times its strength.
struct Clouds {
  Vec2 cells{4, 0};
  int octaves = 5;
  float gain = 0.55f;

  /// Values around 0.5, two thirds of them between 0.35 and 0.65.
  Plane Fill(const PixelArea& area, const Placement& placement) const;
};

}  // namespace kessfall::bake
