#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace kessfall {

class NavAgent;
class NavMesh;
class NavObstacle;

enum class PathStatus {
  kComplete,
  kPartial,  ///< It ends as near the goal as one can get.
  kInvalid,  ///< One of its ends is nowhere near a floor.
};

struct NavPath {
  PathStatus status = PathStatus::kInvalid;
  std::vector<Vec3> corners;  ///< On the floor, from the start to the end.

  float Length() const;
};

/// Where one can walk, and those who walk there.
class Navigation : public Service<Navigation> {
 public:
  enum class Obstacles { kBlock, kIgnore };

  /// How far from a floor a point may be and still count as on it.
  static constexpr float kReach = 3;

  /// Replaces the navigation mesh by one of every `NavSurface`, active or not, where it stands now. Call it once the
  /// level is laid out. It returns at once: each part is worked out in the background, or when it is first needed.
  static void Build();
  /// The shortest way. If an obstacle stands in it, the path is partial and ends there.
  static NavPath FindPath(const Vec3& from, const Vec3& to, Obstacles obstacles = Obstacles::kBlock);
  /// The nearest place to stand; the floor under a point goes before a ledge beside it.
  static std::optional<Vec3> Sample(const Vec3& point, float reach = kReach);

  Navigation();
  ~Navigation();

  /// Moves the agents by one frame.
  void Step();

 private:
  friend class NavAgent;
  friend class NavObstacle;

  /// How far one gets on the line between two places on the floor, if an obstacle is in the way.
  std::optional<float> DistanceToObstacle(const Vec3& from, const Vec3& to) const;

  std::unique_ptr<NavMesh> mesh_;
  // The running ones, in scene order.
  std::map<uint64_t, NavAgent*> agents_;
  std::map<uint64_t, NavObstacle*> obstacles_;
};

}  // namespace kessfall
