/*
 * Turns a rig's bone entries into a flat list and answers lookups in it by name or side. Sides
 * exist only as the last letter of a bone's name, so the lookups get from one side to the other by
 * editing text.
 */
#include "bake/figures/rig/bones.h"

#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

constexpr size_t kMostBones = 128;  // With a shadow each, they can still be numbered by a byte.
const std::string kRightSide = ".R";
const std::string kLeftSide = ".L";

// The first bone added becomes the root. A later one must name a parent that is already listed, so
// parents precede their children. The left hand tries "arm.L" for the parent "arm", and falls back
// to a single "arm".
void AddBone(Skeleton& skeleton, const Data& entry, const std::string& side) {
  Bone bone{.name = entry.Key() + side, .joint = Mirrored(Decode<Vec3>(entry.At("at")), side == kLeftSide)};
  if (!skeleton.bones.empty()) {
    const Data& parent = entry.At("parent");
    const std::optional<int> onSameSide = skeleton.Find(parent.AsText() + side);
    bone.parent = onSameSide ? *onSameSide : BoneNamed(skeleton, parent.AsText(), parent);
  }
  skeleton.bones.push_back(bone);
}

}  // namespace

Skeleton ReadSkeleton(const Data& bones) {
  Skeleton skeleton;
  for (const Data& entry : bones.Entries()) {
    entry.AllowKeys({"at", "parent", "mirror"});
    if (DecodeOr(entry, "mirror", false)) {
      AddBone(skeleton, entry, kRightSide);
      AddBone(skeleton, entry, kLeftSide);
    } else {
      AddBone(skeleton, entry, "");
    }
  }
  if (skeleton.bones.empty() || skeleton.bones.size() > kMostBones) {
    bones.Fail("a rig has from 1 to {} bones", kMostBones);
  }
  return skeleton;
}

int BoneNamed(const Skeleton& skeleton, const std::string& name, const Data& place) {
  const std::optional<int> bone = skeleton.Find(name);
  if (!bone) place.Fail("unknown bone \"{}\"", name);
  return *bone;
}

int OppositeBone(const Skeleton& skeleton, int bone) {
  std::string name = skeleton.bones[bone].name;
  if (!name.ends_with(kRightSide) && !name.ends_with(kLeftSide)) return bone;
  // The suffixes differ only in their last letter, so changing that one turns "hand.R" into
  // "hand.L".
  name.back() = name.ends_with(kRightSide) ? kLeftSide.back() : kRightSide.back();
  return skeleton.Find(name).value_or(bone);
}

std::vector<SidedBone> BonesOfKey(const Skeleton& skeleton, const Data& entry) {
  // The key "arm" finds "arm.R" and so means the pair. The key "arm.L" finds no "arm.L.R" and
  // means that bone alone, with its values unmirrored.
  const std::optional<int> right = skeleton.Find(entry.Key() + kRightSide);
  if (right) return {{*right, false}, {OppositeBone(skeleton, *right), true}};
  return {{BoneNamed(skeleton, entry.Key(), entry), false}};
}

}  // namespace kessfall::bake
