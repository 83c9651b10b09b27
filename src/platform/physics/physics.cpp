/*
 * Answers ray, sphere and volume queries against the colliders and runs the fixed step. Casts give
 * Bullet a callback that filters colliders before they are tested and keeps the nearest hit, while
 * volume queries narrow the bodies by bounding box and then test them exactly. Queries fetch the
 * simulation through Simulation::Current(), which first brings stale bodies up to date. A step
 * moves the rigid bodies before it looks at triggers, so trigger events go by the new poses.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/simulation.h"
#include "platform/physics/triggers.h"
#include "platform/render/mesh.h"

namespace kessfall {
namespace {

/// What rays and sphere casts have in common: which colliders count, and the nearest hit so far.
template <class Callback>
struct Cast : Callback {
  // The direction may have any length: (0, 0, 2) with a distance of 5 gives the path (0, 0, 5). An
  // infinite distance is cut to kLongestRay and a negative one becomes 0.
  Cast(const Vec3& from, const Vec3& direction, float maxDistance, LayerMask mask)
      : origin(from), path(Normalized(direction) * glm::clamp(maxDistance, 0.0f, Physics::kLongestRay)), layers(mask) {}

  // The filters come before PrepareForCast, so that no tree is built for a mesh that the cast
  // would pass through anyway.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Collider& collider = Body::Of(object).collider;
    if (collider.IsTrigger() || !layers.Has(collider.Owner().GetLayer()) || collider.Contains(origin)) return false;
    MeshShapes::PrepareForCast(*object.getCollisionShape());
    return true;
  }

  // Fractions run along the whole path: 0.25 of a path 20 long is a distance of 5. Without shape
  // info, the triangle is -1.
  float Record(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* part, const Vec3& point,
               const btVector3& normal, float fraction) {
    hit = RaycastHit{Body::Of(object).collider, point, Normalized(FromBullet(normal)), glm::length(path) * fraction,
                     part ? part->m_triangleIndex : -1};
    // Bullet drops hits beyond this fraction, so a later call to Record can only bring a hit at
    // least as near, and overwriting `hit` is right.
    return this->m_closestHitFraction = fraction;
  }

  Vec3 origin;
  Vec3 path;
  LayerMask layers;
  std::optional<RaycastHit> hit;
};

struct RayCast final : Cast<btCollisionWorld::RayResultCallback> {
  using Cast::Cast;

  // A ray result carries no point, only a fraction, so the point is worked out along the path.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
    return Record(*result.m_collisionObject, result.m_localShapeInfo, origin + path * result.m_hitFraction,
                  result.m_hitNormalLocal, result.m_hitFraction);
  }
};

struct ShapeCast final : Cast<btCollisionWorld::ConvexResultCallback> {
  using Cast::Cast;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    return Record(*result.m_hitCollisionObject, result.m_localShapeInfo, FromBullet(result.m_hitPointLocal),
                  result.m_hitNormalLocal, result.m_hitFraction);
  }
};

// BodiesNear compares bounding boxes only, so Overlaps has the last word. The order found there is
// kept.
std::vector<Ref<Collider>> Overlap(const btConvexShape& shape, const btTransform& pose, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  for (Body* body : Simulation::Current().BodiesNear(BoundsOf(shape, pose))) {
    if (layers.Has(body->collider.Owner().GetLayer()) && Overlaps(shape, pose, *body))
      found.emplace_back(body->collider);
  }
  return found;
}

}  // namespace

std::string_view RaycastHit::MaterialName() const {
  const auto* meshCollider = dynamic_cast<const MeshCollider*>(collider.Get());
  if (!meshCollider || triangle < 0) return {};
  // Triangle 10 starts at index 30, which lies in a part with firstIndex 24 and indexCount 12,
  // since that covers 24 to 35.
  const auto index = static_cast<uint32_t>(3 * triangle);
  for (const SubMesh& part : meshCollider->GetMesh()->subMeshes) {
    if (index >= part.firstIndex && index < part.firstIndex + part.indexCount) return part.material;
  }
  return {};
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layers) {
  RayCast cast(origin, direction, maxDistance, layers);
  // A distance of zero or less leaves no path to cast along.
  if (cast.path == Vec3(0)) return std::nullopt;
  // Triangles are hit only from the front, so a ray that starts behind a face goes through it.
  cast.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  Simulation::Current().world.rayTest(ToBullet(origin), ToBullet(origin + cast.path), cast);
  return cast.hit;
}

// Points further apart than kLongestRay are searched only over that length from `from`.
std::optional<RaycastHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
  return Raycast(from, to - from, Distance(from, to), layers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layers) {
  ShapeCast cast(origin, direction, maxDistance, layers);
  if (cast.path == Vec3(0)) return std::nullopt;
  const btSphereShape sphere(radius);
  // Both poses are unrotated and place the centre. A sphere of radius 0.5 dropped from 10 above a
  // flat floor travels about 9.5, while the hit point lies on the floor.
  Simulation::Current().world.convexSweepTest(&sphere, ToBullet(origin, {}), ToBullet(origin + cast.path, {}), cast);
  return cast.hit;
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                                               LayerMask layers) {
  // Bullet wants half extents, so a size of (2, 4, 2) is passed as (1, 2, 1).
  return Overlap(btBoxShape(ToBullet(size / 2.0f)), ToBullet(center, rotation), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
  return Overlap(btSphereShape(radius), ToBullet(center, {}), layers);
}

// The simulation is declared first, so it is built before the triggers and destroyed after them.
struct Physics::Parts {
  Simulation simulation;
  Triggers triggers;
};

Physics::Physics() : parts_(std::make_unique<Parts>()) {}

// Defined here because the unique pointer needs the complete Parts to delete it.
Physics::~Physics() = default;

// Going through Current() rather than `parts_` makes changed bodies catch up before the world
// moves.
void Physics::Step() {
  Simulation::Current().Step();
  parts_->triggers.Step();
}

}  // namespace kessfall
