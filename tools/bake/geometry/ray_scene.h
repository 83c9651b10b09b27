#pragma once

#include <memory>
#include <optional>

#include "platform/render/mesh.h"

struct RTCSceneTy;

namespace kessfall::bake {

/// Casts rays at the triangles of a mesh, from any thread.
class RayScene {
 public:
  struct Hit {
    float distance = 0;
    uint32_t triangle = 0;
    Vec3 weights;  ///< Of the triangle's three corners.
    bool isBack = false;
  };

  explicit RayScene(const Mesh& mesh);

  std::optional<Hit> Cast(const Vec3& origin, const Vec3& direction, float reach = kInfinity) const;
  /// Whether anything lies between two points; quicker than `Cast`.
  bool IsBlocked(const Vec3& from, const Vec3& to) const;

 private:
  std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

/// The `index`th of an endless, evenly spread sequence of points in the unit square.
Vec2 SpreadPoint(uint32_t index);
/// Maps the unit square to the directions above a surface, as densely as their light counts.
Vec3 HemisphereDirection(const Vec3& normal, const Vec2& point);

}  // namespace kessfall::bake
