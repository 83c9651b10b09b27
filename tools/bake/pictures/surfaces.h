#pragma once

#include <optional>
#include <vector>

#include "bake/geometry/ray_scene.h"
#include "bake/pictures/subject.h"

namespace kessfall::bake::pictures {

/// A point that a ray has met. Colours are linear.
struct SurfacePoint {
  float distance = 0;
  Vec3 position;
  Vec3 normal;  ///< On the side that the ray came from.
  Vec4 color;   ///< Its alpha is how much of the ray it stops.
  const Material* material = nullptr;
  std::optional<Vec4> baked;  ///< From the light map: the light, and how open the point is.
};

/// The subject as rays see it. Like the game's renderer, they pass through back faces and the holes of cut-outs.
class Surfaces {
 public:
  explicit Surfaces(const Subject& subject);

  std::optional<SurfacePoint> Meet(const Vec3& origin, const Vec3& direction) const;
  /// Whether something solid, other than a lamp's glowing glass, lies within `reach`.
  bool IsShadowed(const Vec3& origin, const Vec3& direction, float reach) const;
  /// 1 if the ray is clear for `reach`, falling to 0 the sooner it is stopped. The room counts only if `byRoom`.
  float Openness(const Vec3& origin, const Vec3& direction, float reach, bool byRoom) const;

 private:
  SurfacePoint PointAt(const RayScene::Hit& hit) const;
  /// The nearest hit that `counts`.
  template <class Filter>
  std::optional<RayScene::Hit> First(const Vec3& origin, const Vec3& direction, float reach, Filter counts) const;

  const Subject& subject_;
  RayScene scene_;
  std::vector<const Material*> materials_;  ///< By triangle.
  const Texture* lightMap_ = nullptr;
};

}  // namespace kessfall::bake::pictures
