/*
 * Builds a clip set in three stages: the skeleton, then the clips sampled against it, then the
 * shadow bones appended to both. Each frame of a clip starts as a blend of two key stances, has
 * the waves and then the gait laid over it, and is solved into a plain pose last. Reaches
 * therefore stay adjustable until the end.
 */
#include "bake/figures/rig/rig.h"

#include <algorithm>

#include "bake/animations/animations.h"
#include "bake/figures/rig/bones.h"
#include "bake/figures/rig/gait.h"

namespace kessfall::bake {
namespace {

constexpr float kFramesPerSecond = 20;
constexpr float kGaitFramesPerSecond = 60;  // Feet would drift between coarser frames.

struct KeyPose {
  float time = 0;
  Stance stance;
  Ease ease = Ease::kSmooth;
};

/// A swing to and fro, at its furthest when the share `peak` of the clip has passed.
struct Wave {
  Vec3 turn{0};
  Vec3 move{0};
  int beats = 1;
  float peak = 0;

  void Describe(Fields& fields) {
    fields.Optional("turn", turn);
    fields.Optional("move", move);
    fields.Optional("beats", beats);
    fields.Optional("peak", peak);
  }

  /// The left of a pair swings half a clip later.
  void Apply(Stance& stance, SidedBone side, float phase) const {
    // Whole beats bring the swing back to its start at the end of the clip. With one beat and a
    // peak of 0.25, the right is furthest at 0.25 and the left at 0.75. With two beats, half a
    // clip is a full swing, so both sides peak together.
    const float swing = std::cos(2 * kPi * beats * (phase - peak - (side.mirrored ? 0.5f : 0)));
    const auto reach = stance.reaches.find(side.bone);
    // Solving overwrites the rotation of a limb's end that reaches, so there the wave has to move
    // the target instead.
    BonePose& bone = reach == stance.reaches.end() ? stance.pose[side.bone] : reach->second.target;
    bone.position += Mirrored(move, side.mirrored) * swing;
    // Multiplying from the left turns the bone about its parent's axes, or those of the reach's
    // space, rather than its own.
    bone.rotation = Euler(MirroredAngles(turn, side.mirrored) * swing) * bone.rotation;
  }
};

std::vector<KeyPose> ReadKeys(const Data& clip, const Data& poses, const Skeleton& skeleton) {
  // Each key starts from the clip's own pose, not from the key before it, so a key lists only its
  // differences from that pose.
  Stance base{skeleton.RestPose()};
  base.Apply(clip["pose"], poses, skeleton);
  std::vector<KeyPose> keys;
  for (const Data& key : clip["keys"].Items()) {
    const std::vector<Data>& parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, pose] or [time, pose, ease]");
    // Equal times are refused too, since the blend divides by the time between two keys.
    if (!keys.empty() && parts[0].AsFloat() <= keys.back().time) key.Fail("keys must be in order of time");
    keys.push_back({parts[0].AsFloat(), base});
    keys.back().stance.Apply(parts[1], poses, skeleton);
    if (parts.size() == 3) keys.back().ease = Decode<Ease>(parts[2]);
  }
  // Callers may rely on there being at least one key.
  if (keys.empty()) keys.push_back({0, base});
  return keys;
}

// Holds the first stance before the first key and the last one after the last. In between, the
// ease of the key being approached applies: with keys at 0 and 2, time 0.5 eases a share of 0.25.
Stance StanceAt(const std::vector<KeyPose>& keys, float time, const Skeleton& skeleton) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &KeyPose::time);
  if (next == keys.begin()) return next->stance;
  const KeyPose& last = *std::prev(next);
  if (next == keys.end()) return last.stance;
  return Mix(last.stance, next->stance, Eased(next->ease, (time - last.time) / (next->time - last.time)), skeleton);
}

void ApplyWaves(Stance& stance, const Data& waves, const Skeleton& skeleton, float phase) {
  for (const Data& entry : waves.Entries()) {
    // A bone's entry may be a single wave or a list of them, whose swings add up.
    for (const Wave& wave : Decode<std::vector<Wave>>(entry.IsList() ? entry : Data::List({entry}))) {
      for (const SidedBone side : BonesOfKey(skeleton, entry)) wave.Apply(stance, side, phase);
    }
  }
}

AnimationClip BuildClip(const Data& data, const Data& poses, const Skeleton& skeleton) {
  data.AllowKeys({"length", "wrap", "pose", "keys", "waves", "gait", "events"});
  std::vector<KeyPose> keys = ReadKeys(data, poses, skeleton);
  const auto gait = Decode<std::optional<Gait>>(data["gait"]);
  AnimationClip clip{.name = data.Key(),
                     .length = DecodeOr(data, "length", keys.back().time),
                     .wrap = DecodeOr(data, "wrap", gait ? Wrap::kLoop : Wrap::kOnce)};
  // Closes the loop: keys at 0 and 0.6 in a clip of length 1 get a third at 1 that repeats the
  // first. If the last key already lies at the end, it is kept as written.
  if (clip.wrap == Wrap::kLoop && keys.back().time < clip.length) keys.push_back({clip.length, keys.front().stance});
  clip.events = ReadEvents(data["events"], clip.length);
  if (gait) {
    clip.groundSpeed = gait->speed;
    std::ranges::copy(gait->Footfalls(clip.length), std::back_inserter(clip.events));
    // Being stable, the sort keeps written events ahead of footfalls at the same time.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
  }

  // Rounds up and then spreads the steps evenly, so both ends are sampled exactly: 0.33 seconds at
  // 20 frames a second makes 7 steps and 8 frames. A length of 0 makes one frame.
  const int steps = static_cast<int>(std::ceil(clip.length * (gait ? kGaitFramesPerSecond : kFramesPerSecond)));
  for (int step = 0; step <= steps; ++step) {
    const float phase = static_cast<float>(step) / std::max(steps, 1);
    Stance stance = StanceAt(keys, phase * clip.length, skeleton);
    ApplyWaves(stance, data["waves"], skeleton, phase);
    // The gait has to follow the waves, because it lowers the body from wherever they have put the
    // hips. Its errors carry no place in the data, so they are reported at the gait's entry.
    try {
      if (gait) gait->Apply(stance, skeleton, clip.length, phase);
    } catch (const std::runtime_error& fault) {
      data["gait"].Fail("{}", fault.what());
    }
    clip.frames.push_back(stance.Solve(skeleton));
  }
  return clip;
}

/// A bone that stays flat on the ground below another. It has no parent, so that no blend of clips can tilt it.
void AddShadowBone(ClipSet& set, const Data& caster) {
  Skeleton& skeleton = set.skeleton;
  const int above = BoneNamed(skeleton, caster.AsText(), caster);
  // The frames are extended before the skeleton, so that each is converted while it still has one
  // pose for each bone. Appending to both leaves the other bones' numbers unchanged.
  for (AnimationClip& clip : set.clips) {
    for (Pose& frame : clip.frames) frame.push_back({Flattened(skeleton.ToFigureSpace(frame)[above].position)});
  }
  skeleton.bones.push_back({.name = caster.AsText() + ".shadow", .joint = Flattened(skeleton.bones[above].joint)});
}

}  // namespace

ClipSet BuildRig(const Data& rig) {
  rig.AllowKeys({"bones", "shadows", "poses", "clips"});
  ClipSet set{ReadSkeleton(rig.At("bones"))};
  for (const Data& clip : rig["clips"].Entries()) set.clips.push_back(BuildClip(clip, rig["poses"], set.skeleton));
  // Has to follow the clips, whose finished frames say where each caster is.
  for (const Data& caster : rig["shadows"].Items()) AddShadowBone(set, caster);
  return set;
}

}  // namespace kessfall::bake
