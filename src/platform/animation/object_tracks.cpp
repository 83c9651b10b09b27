/*
 * Blends object tracks and writes the result to the scene. `Add` samples a clip's tracks into
 * channels, one for each distinct path, property and action, and `Apply` then writes them to the
 * objects under a root. Channels point into the clips, which must therefore outlive them.
 */
#include "platform/animation/object_tracks.h"

#include <algorithm>

namespace kessfall {
namespace {

void Write(const ObjectTrack& track, const Vec3& value, GameObject& target) {
  switch (track.property) {
    case ObjectTrack::Property::kPosition:
      return target.SetLocalPosition(value);
    case ObjectTrack::Property::kRotation:
      // Angles are blended one by one as plain numbers and become a rotation only here.
      return target.SetLocalRotation(Euler(value));
    case ObjectTrack::Property::kScale:
      return target.SetLocalScale(value);
    case ObjectTrack::Property::kActive:
      // A blend can lie between 0 and 1; exactly 0.5 counts as inactive.
      return target.SetActive(value.x > 0.5f);
    case ObjectTrack::Property::kAction:
      target.Send(track.action, Data::Number(value.x));
  }
}

}  // namespace

Ref<GameObject> TargetOf(const ObjectTrack& track, GameObject& root) {
  return track.path.empty() ? Ref<GameObject>(root) : root.Find(track.path);
}

void TrackMixer::Add(const AnimationClip& clip, float time, float weight) {
  for (const ObjectTrack& track : clip.tracks) {
    const auto shared = std::ranges::find_if(channels_, [&](const Channel& channel) {
      const ObjectTrack& other = *channel.track;
      return other.property == track.property && other.path == track.path && other.action == track.action;
    });
    if (shared == channels_.end()) {
      channels_.push_back({&track, track.curve.At(time), weight});
    } else {
      shared->weight += weight;
      // Keeps a running weighted mean: value 0 at weight 1, then 10 at weight 3, mixes by 3/4 to
      // 7.5.
      shared->value = glm::mix(shared->value, track.curve.At(time), weight / shared->weight);
    }
  }
}

void TrackMixer::Apply(GameObject& root) const {
  for (const Channel& channel : channels_) {
    if (const Ref<GameObject> target = TargetOf(*channel.track, root)) Write(*channel.track, channel.value, *target);
  }
}

}  // namespace kessfall
