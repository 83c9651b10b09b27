/*
 * Evaluates keyed curves: `At` finds the keys on both sides of a time and blends them by the later
 * one's easing.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace kessfall {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return t * (2 - t);
    case Ease::kStep:
      break;
  }
  return t < 1 ? 0 : 1;
}

Vec3 Curve::At(float time) const {
  // Finds the first key strictly after `time`, so the division below is by more than 0, and an
  // exact hit gives that key's own value.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace kessfall
