#pragma once

#include <algorithm>
#include <array>

#include "platform/render/screen.h"

namespace kessfall {

/// What a quality level pays for.
struct Quality {
  static constexpr int kMostLights = 6;

  int objectLights;   ///< Shade a mesh that has no light map.
  int surfaceLights;  ///< Add to a light map, or show in its gloss.
  bool gloss;
  bool trilinear;  ///< Textures blend between their sizes, rather than step from one to the next.

  static const Quality& Current() {
    static constexpr std::array<Quality, 5> kLevels{{{2, 1, false, false},
                                                     {3, 2, false, false},
                                                     {3, 2, true, true},
                                                     {4, 3, true, true},
                                                     {kMostLights, 4, true, true}}};
    return kLevels[std::clamp<int>(Screen::Settings().quality, 0, kLevels.size() - 1)];
  }
};

}  // namespace kessfall
