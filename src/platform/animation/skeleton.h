#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kessfall {

/// A bone's place, relative to its parent or to the figure.
struct BonePose {
  Vec3 position{0};
  Quat rotation;
  float scale = 1;

  /// `local`, which is relative to this, in the space that this is in.
  BonePose operator*(const BonePose& local) const;
  Vec3 operator*(const Vec3& local) const { return position + rotation * (local * scale); }
};

BonePose Mix(const BonePose& from, const BonePose& to, float t);

/// One `BonePose` for each bone of a skeleton.
using Pose = std::vector<BonePose>;

struct Bone {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;
  Vec3 joint{0};  ///< Where it turns, in the figure as modelled. At rest, every bone has the figure's own axes.

  void Serialize(auto& archive) { archive(name, parent, joint); }
};

struct Skeleton {
  std::vector<Bone> bones;  ///< Parents before their children.

  std::optional<int> Find(std::string_view name) const;
  /// The figure as modelled, each bone relative to its parent.
  Pose RestPose() const;
  /// From bones relative to their parents to bones relative to the figure.
  Pose ToFigureSpace(Pose pose) const;
  /// For each bone, what takes a modelled vertex to its place in a pose given in figure space.
  std::vector<Mat4> SkinMatrices(const Pose& pose) const;

  void Serialize(auto& archive) { archive(bones); }
};

}  // namespace kessfall
