#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace kessfall {

class Body;

/// Where a shape sinks into something.
struct Contact {
  Vec3 point;   ///< On the surface of the other thing.
  Vec3 normal;  ///< The way out of it.
  float depth;
};

/// A convex part of a body: all of a box or a capsule, or one triangle of a mesh.
struct Piece {
  /// The parts of `body` that may lie within `bounds`.
  static void Gather(Body& body, const Bounds& bounds, std::vector<Piece>& pieces);

  std::optional<Contact> ContactWith(const btConvexShape& shape, const btTransform& pose) const;

  Body* body;
  Bounds bounds;
  std::optional<std::array<Vec3, 3>> triangle;  ///< In the world.
};

/// Whether `shape` at `pose` reaches into `body`.
bool Overlaps(const btConvexShape& shape, const btTransform& pose, Body& body);
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);

}  // namespace kessfall
