// A bone that a figure has twice is written once, for the right side (+x), and becomes NAME.R and NAME.L.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/content/data.h"

namespace kessfall::bake {

Skeleton ReadSkeleton(const Data& bones);

/// Fails at `place` if there is none.
int BoneNamed(const Skeleton& skeleton, const std::string& name, const Data& place);
/// The same bone on the other side, or itself if it is single.
int OppositeBone(const Skeleton& skeleton, int bone);

struct SidedBone {
  int bone;
  bool mirrored;
};

/// What the key of `entry` stands for: one bone, or without a side, the right one and the mirrored left one.
std::vector<SidedBone> BonesOfKey(const Skeleton& skeleton, const Data& entry);

inline Vec3 Mirrored(const Vec3& point, bool mirrored = true) { return point * Vec3(mirrored ? -1 : 1, 1, 1); }
inline Vec3 MirroredAngles(const Vec3& angles, bool mirrored) { return mirrored ? -Mirrored(angles) : angles; }

}  // namespace kessfall::bake
