#pragma once

#include <functional>

#include "platform/content/data.h"
#include "platform/core/math.h"

namespace kessfall::bake {

/// Reads a point of a piece, which may be given by a joint.
using PointReader = std::function<Vec3(const Data&)>;

/// A solid, given by the signed distance to its surface: negative inside.
class FieldShape {
 public:
  /// Reads the one of `ball`, `box` and `limb` that `data` has, and what goes with it.
  FieldShape(const Data& data, const PointReader& readPoint);

  float Distance(const Vec3& point) const;
  /// Never more than `Distance`, and much cheaper.
  float DistanceAtLeast(const Vec3& point) const { return glm::distance(point, center_) - reach_; }
  Bounds Extent() const { return Bounds::Around(center_, Vec3(2 * reach_)); }

 private:
  enum class Kind { kBall, kBox, kLimb };

  void ReadLimb(const Data& data, const PointReader& readPoint);
  float SmoothDistance(const Vec3& local) const;

  Kind kind_ = Kind::kBall;
  Vec3 center_{0};
  Mat3 axes_{1};
  Vec3 half_{0};  ///< Radii, or half the size; for a limb, its two radii and half its length.
  float rounding_ = 0;
  Vec3 squash_{1};
  float noiseDepth_ = 0;
  Vec3 noiseSize_{1};
  float reach_ = 0;
};

/// Smooth noise from -1 to 1, with features about 1 apart.
float SolidNoise(const Vec3& point);

}  // namespace kessfall::bake
