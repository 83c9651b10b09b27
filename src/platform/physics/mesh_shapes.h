#pragma once

#include <map>
#include <memory>

#include "platform/content/asset.h"
#include "platform/core/math.h"

class btCollisionShape;

namespace kessfall {

struct Mesh;

/// One search tree for each mesh, shared by all its colliders and built when something first comes near one of them.
/// It goes with the last shape that uses it, so that a level's trees go with the level.
class MeshShapes {
 public:
  std::shared_ptr<btCollisionShape> ShapeOf(const Asset<Mesh>& mesh, const Vec3& scale);
  /// The meshes that have a shape now.
  size_t Count() const;
  /// Call before casting at a shape, since Bullet's casts go straight to its tree.
  static void PrepareForCast(const btCollisionShape& shape);

 private:
  class Shape;

  std::map<const Mesh*, std::weak_ptr<Shape>> shapes_;
};

}  // namespace kessfall
