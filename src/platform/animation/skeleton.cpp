/*
 * Composes and blends bone poses and derives skinning matrices from them. A pose relative to
 * parents has to pass through `ToFigureSpace` before `SkinMatrices` can use it.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

namespace kessfall {

BonePose BonePose::operator*(const BonePose& local) const {
  return {*this * local.position, rotation * local.rotation, scale * local.scale};
}

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
  // A quaternion and its negative are the same rotation; taking the nearer one makes the blend
  // turn the short way.
  const Quat nearer = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
  return {glm::mix(from.position, to.position, t), glm::normalize(from.rotation * (1 - t) + nearer * t),
          glm::mix(from.scale, to.scale, t)};
}

std::optional<int> Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<int>(found - bones.begin());
}

Pose Skeleton::RestPose() const {
  Pose pose;
  for (const Bone& bone : bones) {
    pose.push_back({.position = bone.parent == Bone::kNoParent ? bone.joint : bone.joint - bones[bone.parent].joint});
  }
  return pose;
}

Pose Skeleton::ToFigureSpace(Pose pose) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    // Works in place because parents come first: the parent's entry is already in figure space.
    if (bones[i].parent != Bone::kNoParent) pose[i] = pose[bones[i].parent] * pose[i];
  }
  return pose;
}

std::vector<Mat4> Skeleton::SkinMatrices(const Pose& pose) const {
  std::vector<Mat4> matrices(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    matrices[i] = Mat4(glm::mat3_cast(pose[i].rotation) * pose[i].scale);
    // Takes the joint to the origin before posing. At rest the position equals the joint, so the
    // translation is 0.
    matrices[i][3] = Vec4(pose[i] * -bones[i].joint, 1);
  }
  return matrices;
}

}  // namespace kessfall
