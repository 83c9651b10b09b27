#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/skeleton.h"
#include "platform/content/asset.h"

namespace kessfall {

/// What a clip does at its end: stops there, starts again, or stays there and still counts as playing.
enum class Wrap { kOnce, kLoop, kClamp };

constexpr auto EnumNames(Wrap) { return std::array{"once", "loop", "clamp"}; }

/// Calls an action (see `Fields::Action`) when playback passes a moment of a clip.
struct AnimationEvent {
  float time = 0;
  std::string action;

  void Serialize(auto& archive) { archive(time, action); }
};

/// One property of one object, over the time of a clip.
struct ObjectTrack {
  enum class Property { kPosition, kRotation, kScale, kActive, kAction };

  std::string path;  ///< From the animator's object down; empty for that itself.
  Property property = Property::kPosition;
  std::string action;  ///< For `kAction`: called with the curve's x.
  Curve curve;

  void Serialize(auto& archive) { archive(path, property, action, curve); }
};

struct AnimationClip {
  std::string name;
  float length = 0;
  Wrap wrap = Wrap::kOnce;
  float groundSpeed = 0;  ///< For a gait: how fast the figure must travel for its feet to hold the ground.
  std::vector<AnimationEvent> events;
  std::vector<Pose> frames;  ///< Evenly spaced; the first is at 0 and the last at `length`.
  std::vector<ObjectTrack> tracks;

  BonePose Sample(size_t bone, float time) const;

  void Serialize(auto& archive) { archive(name, length, wrap, groundSpeed, events, frames, tracks); }
};

/// The clips that an `Animator` chooses from. They move the bones of a skeleton, or else objects.
struct ClipSet {
  static constexpr AssetKind kKind{"clip set", "animations", ".clips"};

  Skeleton skeleton;
  std::vector<AnimationClip> clips;

  const AnimationClip* Find(std::string_view name) const;

  void Serialize(auto& archive) { archive(skeleton, clips); }
};

}  // namespace kessfall
