/*
 * Samples a clip's frames at any time and finds clips by name.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace kessfall {

BonePose AnimationClip::Sample(size_t bone, float time) const {
  const size_t last = frames.size() - 1;
  // With 5 frames over 2 seconds, time 0.75 gives 1.5, halfway between frames 1 and 2.
  const float place = length > 0 ? Clamp01(time / length) * last : 0;
  const auto before = static_cast<size_t>(place);
  return Mix(frames[before][bone], frames[std::min(before + 1, last)][bone], place - before);
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace kessfall
