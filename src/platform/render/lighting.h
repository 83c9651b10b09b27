#pragma once

#include <vector>

#include "platform/render/view.h"

namespace kessfall {

/// A running `Light` as the shader takes it: in the world, in linear light, and dimmed.
struct LightSource {
  Vec3 position;
  Vec3 color;
  Vec3 axis;
  float range = 1;
  float spotAngle = 0;
  bool directional = false;
  bool dynamic = false;

  /// The share of `color` that arrives at a point.
  float ShareAt(const Vec3& point) const;
};

/// The few lights that one draw call is shaded by.
struct LightChoice {
  std::vector<LightSource> lights;
  Vec3 fill{0};  ///< Light from no one direction: what bounces, and what the lights left out would have given.
};

/// Chooses, for one picture, which lights bear on what.
class Lighting {
 public:
  explicit Lighting(const View& view);

  /// The strongest lights on a mesh that has no light map.
  LightChoice ForObject(const Bounds& bounds, size_t count) const;
  /// For a light-mapped surface: the dynamic lights that reach it and, if it is glossy, the lamps that it mirrors.
  /// Those are the ones within `room`, the bounds of its whole mesh, since others would shine through the walls.
  LightChoice ForBaked(const Bounds& bounds, const Bounds& room, bool glossy, size_t count) const;

 private:
  std::vector<LightSource> sources_;
  Vec3 focus_;  ///< Where the eye is likely to rest.
};

}  // namespace kessfall
