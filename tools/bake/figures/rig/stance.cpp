/*
 * Lays written poses over a stance and turns stances into plain poses. Bones are set one entry at
 * a time, while reaches are only recorded, and bending the limbs waits until the stance is solved.
 * A limb is bent as a triangle of its two rest lengths and the distance to its target. Blending
 * solves both stances first, then keeps the reaches they share so that these can be solved again.
 */
#include "bake/figures/rig/stance.h"

#include <algorithm>

#include "bake/figures/rig/bones.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

constexpr int kDeepestPose = 20;

// Walks three parents up, as from a hand by forearm and arm to the chest. The third must exist
// because bending the limb reads the rotation of the body it hangs on.
void CheckIsLimb(const Skeleton& skeleton, int end, const Data& place) {
  int above = end;
  for (int step = 0; step < 3; ++step) {
    above = skeleton.bones[above].parent;
    if (above == Bone::kNoParent) place.Fail("only the end of a two-bone limb on a body can reach");
  }
  const Limb limb(skeleton, end);
  // Spans in one line have no cross product to serve as the hinge's axis.
  if (Angle(limb.upperSpan, limb.lowerSpan) < 1) place.Fail("the limb must be modelled bent, to show its hinge");
}

/// The pose relative to its parent that puts `bone` at `place` in the figure.
BonePose Relative(const BonePose& place, const Stance& stance, const Skeleton& skeleton, int bone) {
  const int parent = skeleton.bones[bone].parent;
  if (parent == Bone::kNoParent) return place;
  // Uses the solved pose, so that a parent within a reaching limb counts where the limb really
  // puts it.
  const BonePose above = skeleton.ToFigureSpace(stance.Solve(skeleton))[parent];
  const Quat back = glm::inverse(above.rotation);
  // The inverse of the parent's pose, applied to the place. For an unturned parent at height 1
  // with scale 2, a place at height 3 becomes 3 / 2 - 1 / 2 = 1.
  return BonePose{back * -above.position / above.scale, back, 1 / above.scale} * place;
}

void SetBone(Stance& stance, const Skeleton& skeleton, SidedBone side, const Data& entry) {
  const auto vector = [&](std::string_view key) { return Mirrored(DecodeOr(entry, key, Vec3(0)), side.mirrored); };
  const Vec3 angles = entry.IsMap() ? DecodeOr(entry, "turn", Vec3(0)) : Decode<Vec3>(entry);
  BonePose& bone = stance.pose[side.bone];
  // Starting from rest and dropping the reach means that an entry replaces whatever earlier ones
  // did to this bone. One that gives only a move also undoes an earlier turn.
  bone = skeleton.RestPose()[side.bone];
  bone.rotation = Euler(MirroredAngles(angles, side.mirrored));
  stance.reaches.erase(side.bone);
  if (!entry.IsMap()) return;

  entry.AllowKeys({"turn", "move", "scale", "place", "reach", "in", "bend"});
  bone.position += vector("move");
  bone.scale = DecodeOr(entry, "scale", 1.0f);
  // Here the turn is relative to the figure. The parent counts as it stands now, so a later entry
  // that moves it carries this bone along.
  if (entry.Has("place")) bone = Relative({vector("place"), bone.rotation, bone.scale}, stance, skeleton, side.bone);
  if (!entry.Has("reach")) return;
  CheckIsLimb(skeleton, side.bone, entry);
  // The turn becomes the target's rotation, so it is relative to the space of the reach and not to
  // the limb's lower bone.
  Reach& reach = stance.reaches[side.bone] = {.target = {vector("reach"), bone.rotation}, .bend = vector("bend")};
  // The name is looked up as written, so both sides of a pair reach in the same bone's space.
  if (entry.Has("in")) reach.space = BoneNamed(skeleton, entry["in"].AsText(), entry["in"]);
}

/// The rotation that takes one span and its hinge to another.
Quat Swing(const Vec3& restSpan, const Vec3& restHinge, const Vec3& span, const Vec3& hinge) {
  // Undoes the rest orientation, then applies the new one. Matching the hinge as well as the span
  // settles the roll about the bone.
  return LookRotation(span, hinge) * glm::inverse(LookRotation(restSpan, restHinge));
}

// Changes only the rotations of the three bones. Places are worked out in the figure's space and
// turned back into parent-relative rotations at the end.
void BendLimb(Pose& local, const Skeleton& skeleton, const Limb& limb, const Reach& reach) {
  const Pose placed = skeleton.ToFigureSpace(local);
  const BonePose space = reach.space == Bone::kNoParent ? BonePose() : placed[reach.space];
  const BonePose target = space * reach.target;
  const Quat body = placed[skeleton.bones[limb.upper].parent].rotation;

  const float upperLength = glm::length(limb.upperSpan);
  const float lowerLength = glm::length(limb.lowerSpan);
  const Vec3 toTarget = target.position - placed[limb.upper].position;
  const Vec3 along = Normalized(toTarget);
  // Keeps the triangle possible: lengths of 0.5 and 0.3 allow distances from 0.201 to 0.8. The
  // small margin also keeps the division below away from zero when both lengths are equal.
  const float distance =
      std::clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + 1e-3f, upperLength + lowerLength);

  const Vec3 restHinge = Normalized(glm::cross(limb.upperSpan, limb.lowerSpan));
  // Without a bend, the rest hinge is carried along by the body, and crossing it with the limb's
  // direction gives the side that the joint points to.
  const Vec3 bend = reach.bend == Vec3(0) ? glm::cross(along, body * restHinge) : space.rotation * reach.bend;
  const Vec3 outward = Normalized(ProjectOnPlane(bend, along));
  const Vec3 hinge = glm::cross(outward, along);

  // How far along the line to the target the middle joint lies. Two lengths of 0.5 and a distance
  // of 0.8 put it 0.4 along and 0.3 outward.
  const float ahead = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
  // At full stretch, rounding can make the difference slightly negative, which the square root
  // could not take.
  const Vec3 middle = along * ahead + outward * std::sqrt(std::max(0.0f, upperLength * upperLength - ahead * ahead));
  const Quat upper = Swing(limb.upperSpan, restHinge, middle, hinge);
  const Quat lower = Swing(limb.lowerSpan, restHinge, along * distance - middle, hinge);
  // Each rotation is divided by that of the bone above it, so the order body, upper, lower
  // matters.
  local[limb.upper].rotation = glm::inverse(body) * upper;
  local[limb.lower].rotation = glm::inverse(upper) * lower;
  local[limb.end].rotation = glm::inverse(lower) * target.rotation;
}

}  // namespace

// `endBone` must have a parent and a grandparent. The members are initialized in the order of
// their declaration, and each relies on those before it.
Limb::Limb(const Skeleton& skeleton, int endBone)
    : end(endBone),
      lower(skeleton.bones[end].parent),
      upper(skeleton.bones[lower].parent),
      upperSpan(skeleton.bones[lower].joint - skeleton.bones[upper].joint),
      lowerSpan(skeleton.bones[end].joint - skeleton.bones[lower].joint) {}

void Stance::Apply(const Data& data, const Data& poses, const Skeleton& skeleton, int depth) {
  // Names and lists both add to the depth, so a pose that names itself ends in an error instead of
  // endless recursion.
  if (depth > kDeepestPose) data.Fail("the pose builds on itself");
  if (data.IsScalar()) {
    if (!poses.Has(data.AsText())) data.Fail("unknown pose \"{}\"", data.AsText());
    Apply(poses[data.AsText()], poses, skeleton, depth + 1);
  } else if (data.IsList()) {
    // Later items win where two set the same bone.
    for (const Data& item : data.Items()) Apply(item, poses, skeleton, depth + 1);
  } else {
    for (const Data& entry : data.Entries()) {
      for (const SidedBone side : BonesOfKey(skeleton, entry)) SetBone(*this, skeleton, side, entry);
    }
  }
}

Pose Stance::Solve(const Skeleton& skeleton) const {
  Pose solved = pose;
  // Goes by ascending bone number. As parents are numbered before children, a limb that hangs from
  // another is bent after it.
  for (const auto& [end, reach] : reaches) BendLimb(solved, skeleton, Limb(skeleton, end), reach);
  return solved;
}

Stance Mix(const Stance& from, const Stance& to, float t, const Skeleton& skeleton) {
  // Blending solved poses covers the limbs that reach in only one of the two: they turn smoothly
  // from one result to the other.
  Stance mixed{from.Solve(skeleton)};
  const Pose goal = to.Solve(skeleton);
  for (size_t bone = 0; bone < goal.size(); ++bone) mixed.pose[bone] = Mix(mixed.pose[bone], goal[bone], t);
  for (const auto& [end, reach] : from.reaches) {
    const auto other = to.reaches.find(end);
    // Targets in different spaces cannot be blended number by number, so such a limb keeps the
    // blended rotations.
    if (other == to.reaches.end() || other->second.space != reach.space) continue;
    const Reach& next = other->second;
    mixed.reaches[end] = {reach.space, Mix(reach.target, next.target, t), glm::mix(reach.bend, next.bend, t)};
  }
  return mixed;
}

}  // namespace kessfall::bake
