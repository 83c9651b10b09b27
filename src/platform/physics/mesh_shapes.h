#pragma once

#include <map>
#include <memory>

#include "platform/content/asset.h"
#include "platform/core/math.h"

class btCollisionShape;

namespace kessfall {

struct Mesh;

/// One search tree for each mesh, shared by all its colliders and built when something first comes near one of them.
class MeshShapes {
 public:
  std::shared_ptr<btCollisionShape> ShapeOf(const Asset<Mesh>& mesh, const Vec3& scale);
  /// Call before casting at a shape, since Bullet's casts go straight to its tree.
  static void PrepareForCast(const btCollisionShape& shape);

 private:
  class Shape;

  std::map<const Mesh*, std::shared_ptr<Shape>> shapes_;
};

}  // namespace kessfall
