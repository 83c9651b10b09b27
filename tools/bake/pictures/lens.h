#pragma once

#include "platform/content/data.h"
#include "platform/render/mesh.h"

namespace kessfall::bake::pictures {

/// Where a picture is taken from.
struct Lens {
  Vec3 position;
  Quat rotation;
  Vec2 spread;  ///< The tangents of half the field of view, across and up.

  /// The direction through a point of the picture, from (0, 0) at its top left to (1, 1).
  Vec3 Through(const Vec2& point) const;
};

/// A `camera` either stands `at` a point to `look` at another, or has a `turn` and backs off until the mesh fits.
Lens ReadLens(const Data& camera, float aspect, const Mesh& mesh);

}  // namespace kessfall::bake::pictures
