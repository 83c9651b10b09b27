#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layer.h"

namespace kessfall {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  int triangle = -1;  ///< Its place in the mesh, if a `MeshCollider` was hit.

  GameObject& Object() const { return collider->Owner(); }
  bool HasTag(std::string_view tag) const { return collider->HasTag(tag); }
  /// The name of the triangle's material; empty if what was hit is no mesh.
  std::string_view MaterialName() const;
};

/// Questions about the colliders that are switched on. Casts pass through triggers and through the collider that they
/// start in, and see every move made so far.
class Physics {
 public:
  static inline const Vec3 kGravity{0, -9.81f, 0};
  static constexpr LayerMask kRayLayers = LayerMask::All().Without(Layer::kIgnoreRays);
  /// Where a ray of unlimited length ends.
  static constexpr float kLongestRay = 1000;

  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kLongestRay,
                                           LayerMask layers = kRayLayers);
  static std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = kRayLayers);
  /// The distance is how far the sphere's centre got.
  static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layers = kRayLayers);

  /// What reaches into the volume, triggers included, in scene order.
  static std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation = {},
                                               LayerMask layers = LayerMask::All());
  static std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                                  LayerMask layers = LayerMask::All());

  Physics();
  ~Physics();

  /// One fixed step: rigid bodies, then trigger events.
  void Step();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace kessfall
