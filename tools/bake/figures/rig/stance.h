#pragma once

#include <map>

#include "platform/animation/skeleton.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// Where the end of a two-bone limb (a hand, a foot) is to be.
struct Reach {
  int space = Bone::kNoParent;  ///< The bone that all this is relative to, or else the figure.
  BonePose target;
  Vec3 bend{0};  ///< The way that the elbow or knee points; zero for the way it does at rest.
};

/// A pose as it is written: bones turned and moved, and limbs that reach for places.
struct Stance {
  Pose pose;                     ///< Each bone relative to its parent.
  std::map<int, Reach> reaches;  ///< By the bone at the limb's end.

  /// Lays `data` over this: a map of bones, the name of one of `poses`, or a list of those.
  void Apply(const Data& data, const Data& poses, const Skeleton& skeleton, int depth = 0);
  /// `pose` with the limbs bent to their targets, or stretched towards those that are too far.
  Pose Solve(const Skeleton& skeleton) const;
};

/// A limb that reaches in both keeps reaching in between, so planted feet stay planted.
Stance Mix(const Stance& from, const Stance& to, float t, const Skeleton& skeleton);

/// The three bones of a limb.
struct Limb {
  Limb(const Skeleton& skeleton, int endBone);

  int end, lower, upper;
  Vec3 upperSpan, lowerSpan;  ///< From joint to joint, at rest.
};

}  // namespace kessfall::bake
