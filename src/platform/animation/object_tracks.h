#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/game_object.h"

namespace kessfall {

/// The object that `track` moves when `root` plays it.
Ref<GameObject> TargetOf(const ObjectTrack& track, GameObject& root);

/// Blends the object tracks of the clips that are playing. Each property is shared among the clips that move it.
class TrackMixer {
 public:
  void Add(const AnimationClip& clip, float time, float weight);
  void Apply(GameObject& root) const;

 private:
  struct Channel {
    const ObjectTrack* track;
    Vec3 value;
    float weight;
  };

  std::vector<Channel> channels_;
};

}  // namespace kessfall
