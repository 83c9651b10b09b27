// How light fades. The light baker and the surface shader follow the same two rules, so that a figure matches the
// floor that it stands on.
#pragma once

#include "platform/core/math.h"

namespace kessfall {

/// The distance at which a light has half of its intensity, were it not for its range.
inline constexpr float kLightHalfDistance = 3;
/// The part of a spot light's angle that is fully lit; it fades out over the rest.
inline constexpr float kSpotCore = 0.5f;

/// The share of a light's intensity that reaches `distance`: an inverse square, eased to nothing at `range`.
inline float LightFalloff(float distance, float range) {
  const float squared = distance * distance;
  const float reach = squared / (range * range);
  const float window = Clamp01(1 - reach * reach);
  return window * window / (1 + squared / (kLightHalfDistance * kLightHalfDistance));
}

/// The cosines off its axis at which a spot light of the full angle `degrees` is dark (x) and fully lit (y).
inline Vec2 SpotCosines(float degrees) { return glm::cos(glm::radians(Vec2(1, kSpotCore) * degrees / 2.0f)); }

/// The share of a spot light that leaves it at `cosine` to its axis.
inline float SpotFalloff(float cosine, float degrees) {
  const Vec2 edges = SpotCosines(degrees);
  return glm::smoothstep(edges.x, edges.y, cosine);
}

}  // namespace kessfall
