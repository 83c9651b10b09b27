#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace kessfall {

/// A white disc whose alpha falls from 1 in the middle to 0 at the rim; the higher `peak`, the sooner.
inline Texture SoftDisc(float peak) {
  constexpr int kPixels = 128;
  Texture texture{.width = kPixels, .height = kPixels, .repeats = false};
  for (int i = 0; i < kPixels * kPixels; ++i) {
    const Vec2 place = (Vec2(i % kPixels, i / kPixels) + 0.5f) / (kPixels / 2.0f) - 1.0f;
    const float squared = glm::dot(place, place);
    const float rim = Clamp01(1 - squared);
    texture.pixels.emplace_back(255, 255, 255, 255 * rim * rim / (1 + peak * squared));
  }
  return texture;
}

}  // namespace kessfall
