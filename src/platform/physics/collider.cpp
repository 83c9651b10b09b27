/*
 * Holds the box, capsule and mesh colliders: their measures, their tests in world space and the
 * Bullet shapes made from them. Enabling a collider creates its Body and disabling destroys it; in
 * between, setters call Reshape and movement calls OnMoved, which only tell the Body that it is
 * out of date. The Body then asks for MakeShape when it catches up, so a shape always reflects the
 * measures and scale of that moment.
 */
#include "platform/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/simulation.h"
#include "platform/render/mesh.h"

namespace kessfall {
namespace {

/// Bullet rounds a box's edges by its margin, which must be less than the thinnest box.
constexpr float kBoxMargin = 0.004f;

}  // namespace

KESSFALL_COMPONENT(BoxCollider);
KESSFALL_COMPONENT(CapsuleCollider);
KESSFALL_COMPONENT(MeshCollider);

// The constructor and destructor are defined here because the header only declares Body, and the
// unique_ptr needs the whole type to delete it.
Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) { fields.Optional("isTrigger", isTrigger_); }

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger) Reshape();
}

// Only this side records the pair. Ignores looks in both lists, so the order of the two doesn't
// matter.
void Collider::IgnoreCollisionWith(Collider& other) {
  std::erase(ignored_, nullptr);
  ignored_.emplace_back(other);
}

bool Collider::Ignores(const Collider& other) const {
  const auto lists = [](const Collider& a, const Collider& b) {
    return std::ranges::find(a.ignored_, &b, &Ref<const Collider>::Get) != a.ignored_.end();
  };
  return lists(*this, other) || lists(other, *this);
}

void Collider::Reshape() {
  if (body_) body_->Invalidate();
}

void Collider::OnEnable() { body_ = std::make_unique<Body>(*this); }

void Collider::OnDisable() { body_.reset(); }

void Collider::OnMoved() {
  if (body_) body_->Moved();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("center", center_);
  fields.Optional("size", size_);
}

void BoxCollider::SetBox(const Vec3& center, const Vec3& size) {
  center_ = center;
  size_ = size;
  Reshape();
}

Bounds BoxCollider::WorldBounds() const {
  return Bounds::Around(center_, glm::abs(size_)).Transformed(Owner().WorldMatrix());
}

bool BoxCollider::Contains(const Vec3& point) const {
  // The point is taken into the object's own units, so a turned box is tested exactly, unlike its
  // wider WorldBounds. A negative size counts as positive.
  return Bounds::Around(center_, glm::abs(size_)).Contains(Owner().InverseTransformPoint(point));
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape() const {
  // A box 0.002 thick has a half of 0.001, which is raised to 0.004 so that the margin still fits
  // inside it.
  const Vec3 half = glm::max(glm::abs(size_ * Owner().Scale()) / 2.0f, Vec3(kBoxMargin));
  auto box = std::make_shared<btBoxShape>(ToBullet(half));
  box->setMargin(kBoxMargin);
  return box;
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("center", center_);
  fields.Optional("radius", radius_);
  fields.Optional("height", height_);
}

float CapsuleCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(Owner().Scale());
  return radius_ * std::max(scale.x, scale.z);
}

float CapsuleCollider::WorldHeight() const {
  return std::max(height_ * std::abs(Owner().Scale().y), 2 * WorldRadius());
}

// The rotation is the one that the Body uses, so a CharacterController, which overrides it, stays
// upright however its object is turned.
Vec3 CapsuleCollider::HalfAxis() const { return Body::RotationOf(*this) * kUp * (WorldHeight() / 2 - WorldRadius()); }

Bounds CapsuleCollider::WorldBounds() const {
  return Bounds::Around(WorldCenter(), 2.0f * (glm::abs(HalfAxis()) + WorldRadius()));
}

bool CapsuleCollider::Contains(const Vec3& point) const {
  const Vec3 halfAxis = HalfAxis();
  const Vec3 axis = Normalized(halfAxis);
  const Vec3 offset = point - WorldCenter();
  const float reach = glm::length(halfAxis);
  // Measures from the nearest point of the axis. With radius 0.5 and height 2 the axis reaches 0.5
  // each way, so a point 0.9 above the centre is 0.4 from its end, and inside.
  return Distance(offset, axis * glm::clamp(glm::dot(offset, axis), -reach, reach)) <= WorldRadius();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
  // Bullet's height runs between the centres of the caps, not from tip to tip: 2 becomes 1 at
  // radius 0.5.
  return std::make_shared<btCapsuleShape>(WorldRadius(), WorldHeight() - 2 * WorldRadius());
}

void MeshCollider::Describe(Fields& fields) { fields.Required("mesh", mesh_); }

void MeshCollider::SetMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  shape_ = nullptr;
  Reshape();
}

Bounds MeshCollider::WorldBounds() const { return mesh_ ? mesh_->bounds.Transformed(Owner().WorldMatrix()) : Bounds(); }

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape() const {
  // Body reads the shape without a null check, so a collider with no triangles still gets one,
  // which nothing can hit.
  if (!mesh_ || mesh_->indices.empty()) return shape_ = std::make_shared<btEmptyShape>();
  return shape_ = Simulation::Live().meshShapes.ShapeOf(mesh_, Owner().Scale());
}

}  // namespace kessfall
