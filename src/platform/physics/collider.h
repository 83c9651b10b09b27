#pragma once

#include <memory>
#include <vector>

#include "platform/content/content.h"
#include "platform/scene/component.h"

class btCollisionShape;

namespace kessfall {

class Body;
struct Mesh;

/// A shape that rays, bodies and characters run into or, as a trigger, that reports what enters it. Its measures are
/// in the object's own units, so it follows the object's scale.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  /// The axis-aligned box around it in the world, whether or not it is switched on.
  virtual Bounds WorldBounds() const = 0;
  /// Whether the point is inside it. A mesh has no inside.
  virtual bool Contains(const Vec3& point) const = 0;

  /// From now on neither stops the other, be it a rigid body or a character.
  void IgnoreCollisionWith(Collider& other);
  bool Ignores(const Collider& other) const;

  void Describe(Fields& fields) override;

 protected:
  /// For setters: the shape is made anew before it is next used.
  void Reshape();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class Body;

  /// At its size in the world, around `ShapeCenter()`.
  virtual std::shared_ptr<btCollisionShape> MakeShape() const = 0;
  virtual Vec3 ShapeCenter() const { return Position(); }
  virtual Quat ShapeRotation() const { return Owner().Rotation(); }

  bool isTrigger_ = false;
  std::vector<Ref<const Collider>> ignored_;
  std::unique_ptr<Body> body_;  ///< While running.
};

class BoxCollider : public Collider {
 public:
  const Vec3& Center() const { return center_; }
  const Vec3& Size() const { return size_; }
  void SetSize(const Vec3& size) { SetBox(center_, size); }
  void SetBox(const Vec3& center, const Vec3& size);

  Bounds WorldBounds() const override;
  bool Contains(const Vec3& point) const override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape() const override;
  Vec3 ShapeCenter() const override { return Owner().TransformPoint(center_); }

  Vec3 center_{0};
  Vec3 size_{1};
};

/// A capsule along the object's y axis; a sphere if it is no higher than it is wide.
class CapsuleCollider : public Collider {
 public:
  Vec3 WorldCenter() const { return Owner().TransformPoint(center_); }
  float WorldRadius() const;
  /// From tip to tip.
  float WorldHeight() const;

  Bounds WorldBounds() const override;
  bool Contains(const Vec3& point) const override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape() const override;
  Vec3 ShapeCenter() const override { return WorldCenter(); }
  /// From the centre to the middle of the upper cap.
  Vec3 HalfAxis() const;

  Vec3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2;
};

/// Fixed scenery. Rays meet only the fronts of its triangles.
class MeshCollider : public Collider {
 public:
  const Asset<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(Asset<Mesh> mesh);

  Bounds WorldBounds() const override;
  bool Contains(const Vec3&) const override { return false; }
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape() const override;

  Asset<Mesh> mesh_;
  /// The last shape made, kept while the collider is switched off too, so that its mesh's tree outlasts a room that
  /// is switched off for a while.
  mutable std::shared_ptr<btCollisionShape> shape_;
};

}  // namespace kessfall
