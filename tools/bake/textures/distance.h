// Signed distances to outlines: negative inside.
#pragma once

#include "platform/core/math.h"

namespace kessfall::bake {

inline float DistanceToBox(Vec2 fromCenter, Vec2 halfSize, float cornerRadius) {
  const Vec2 beyond = glm::abs(fromCenter) - halfSize + cornerRadius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
}

/// How much of a pixel an outline covers, given its distance in pixels. Inside, it fades in over `softness` more.
inline float Covered(float distance, float softness) { return Clamp01((0.5f - distance) / (1 + softness)); }

}  // namespace kessfall::bake
