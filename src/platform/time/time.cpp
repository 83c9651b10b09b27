/*
 * Advances game time and real time together, then hands out fixed steps until they catch up with
 * game time.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace kessfall {

void Time::SetScale(float scale) { Live().scale_ = std::max(0.0f, scale); }

void Time::BeginFrame(double realSeconds) {
  ++frame_;
  realDelta_ = realSeconds;
  realNow_ += realSeconds;
  // The cap comes before the scale: a 1 s frame at scale 2 adds 2/3 s.
  delta_ = std::min(realSeconds, kLongestFrame) * scale_;
  now_ += delta_;
}

bool Time::NextFixedStep() {
  // Multiplying a count avoids the rounding error of a running sum.
  inFixedStep_ = static_cast<double>(fixedSteps_ + 1) * kFixedStep <= now_ + kTolerance;
  if (inFixedStep_) ++fixedSteps_;
  return inFixedStep_;
}

}  // namespace kessfall
