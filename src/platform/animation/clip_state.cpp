/*
 * Moves the playback of one clip forwards or backwards and collects the actions of the events it
 * crosses. `Advance` goes from end to end of the clip, and `ListEvents` reports each stretch.
 */
#include "platform/animation/clip_state.h"

#include <algorithm>

#include "platform/time/time.h"

namespace kessfall {

void ClipState::AddEvent(float eventTime, std::string action) {
  eventTime = std::clamp(eventTime, 0.0f, Length());
  events_.insert(std::ranges::upper_bound(events_, eventTime, {}, &AnimationEvent::time),
                 {eventTime, std::move(action)});
}

std::vector<std::string> ClipState::Advance(float seconds) {
  std::vector<std::string> actions;
  const float step = seconds * speed;
  if (!playing_ || step == 0) return actions;

  const float start = step > 0 ? 0 : Length();
  const float end = Length() - start;
  // A clip of length 0 must not loop, as it would never use up `left` below.
  const bool loops = wrap == Wrap::kLoop && Length() > 0;
  time = std::clamp(time, 0.0f, Length());
  // Without this, a clamped clip resting at its end would report its end events on every call.
  if (atEnd_ && time == end && !loops) return actions;
  atEnd_ = false;

  float left = std::abs(step);
  // Looping at length 2 from 1.5 with a step of 3, `left` falls to 2.5, then 0.5, and `time` ends
  // at 0.5.
  while (left + Time::kTolerance >= std::abs(end - time)) {
    left = std::max(0.0f, left - std::abs(end - time));
    ListEvents(time, end, true, actions);
    time = loops ? start : end;
    if (loops) continue;
    atEnd_ = true;
    playing_ = wrap != Wrap::kOnce;
    return actions;
  }
  const float reached = time + std::copysign(left, step);
  // An event exactly at `reached` is left out, because the next call starts there and includes it.
  ListEvents(time, reached, false, actions);
  time = reached;
  return actions;
}

void ClipState::ListEvents(float from, float to, bool includeEnd, std::vector<std::string>& actions) const {
  const size_t first = actions.size();
  for (const AnimationEvent& event : events_) {
    const bool within = event.time >= std::min(from, to) && event.time <= std::max(from, to);
    if (within && (includeEnd || event.time != to)) actions.push_back(event.action);
  }
  if (to < from) std::reverse(actions.begin() + first, actions.end());
}

}  // namespace kessfall
