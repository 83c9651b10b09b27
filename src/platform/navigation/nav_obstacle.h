#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kessfall {

/// A box across a way, like a closed door. Agents don't plan around it: they walk up to it and wait. One that is
/// inside when it appears walks on.
class NavObstacle : public Component {
 public:
  /// In the object's own units.
  void SetBox(const Vec3& center, const Vec3& size);
  const Bounds& WorldBounds() const;
  /// How far along the line it begins; nothing if the line misses it or starts inside it.
  std::optional<float> DistanceAlong(const Vec3& from, const Vec3& to) const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { worldBounds_.reset(); }

  Vec3 center_{0};
  Vec3 size_{1};
  mutable std::optional<Bounds> worldBounds_;
};

}  // namespace kessfall
