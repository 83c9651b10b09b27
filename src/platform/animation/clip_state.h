#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace kessfall {

/// One animator's playback of one clip.
class ClipState {
 public:
  explicit ClipState(const AnimationClip& clip) : wrap(clip.wrap), clip_(&clip), events_(clip.events) {}

  float speed = 1;  ///< Below 0, it plays backwards.
  float time = 0;   ///< From 0 to `Length()`.
  Wrap wrap;

  const AnimationClip& Clip() const { return *clip_; }
  float Length() const { return clip_->length; }
  /// For this animator only. An event after the clip's end comes at its end.
  void AddEvent(float eventTime, std::string action);

 private:
  friend class Animator;

  /// Moves `time` on, and gives the actions of the events that it passed, in that order.
  std::vector<std::string> Advance(float seconds);
  void ListEvents(float from, float to, bool includeEnd, std::vector<std::string>& actions) const;

  const AnimationClip* clip_;
  std::vector<AnimationEvent> events_;  ///< In order of time.
  float weight_ = 0;
  bool playing_ = false;
  bool atEnd_ = false;
};

}  // namespace kessfall
