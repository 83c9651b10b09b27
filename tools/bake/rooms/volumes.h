#pragma once

#include "bake/rooms/space.h"

namespace kessfall::bake::rooms {

/// One entry of a room's `volumes`.
class VolumePlan {
 public:
  explicit VolumePlan(const Data& data);

  Volume Build() const;
  /// The pilasters and beams that have a wall or a ceiling behind them in the finished space.
  std::vector<Volume> BuildRibs(const Space& space) const;

 private:
  void ShapeBody(const Data& data);
  void CutChamfers();
  void CutCorners(float size);
  void CutEllipse(const Vec3& center, const Vec3& radiusA, const Vec3& radiusB, int facets, float degrees);
  void AddRib(const Space& space, const Vec3& center, const Vec3& axis, std::vector<Volume>& ribs) const;

  Bounds box_;  ///< About its own middle, before it is turned and moved into place.
  Vec3 along_;  ///< The way it runs; vaults and beams span the other way.
  Mat4 pose_;
  Volume local_;
};

}  // namespace kessfall::bake::rooms
