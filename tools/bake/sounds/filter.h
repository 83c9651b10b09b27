#pragma once

#include <algorithm>

#include "bake/sounds/signal.h"
#include "platform/core/math.h"

namespace kessfall::bake::sound {

inline constexpr float kHighestHz = 0.47f * kRate;
/// Added to whatever feeds back, so that a dying tail never reaches the slow denormal numbers.
inline constexpr float kHair = 1e-15f;
/// Swept filters are tuned once in this many frames.
inline constexpr size_t kTuningPeriod = 16;

/// A low-pass of 6 dB an octave.
class OnePole {
 public:
  explicit OnePole(float hz) : share_(1 - std::exp(-2 * kPi * hz / kRate)) {}

  float operator()(float input) { return value_ += (input + kHair - value_) * share_; }

 private:
  float share_;
  float value_ = 0;
};

/// A state-variable filter of 12 dB an octave, which stays stable however fast it is swept.
class Filter {
 public:
  static constexpr float kFlat = 0.707f;

  struct Output {
    float low, band, high;
  };

  Filter() = default;
  Filter(float hz, float q) { Tune(hz, q); }

  void Tune(float hz, float q) {
    warp_ = std::tan(kPi * std::clamp(hz, 1.0f, kHighestHz) / kRate);
    damping_ = 1 / q;
    scale_ = 1 / (1 + warp_ * (warp_ + damping_));
  }

  Output operator()(float input) {
    const float band = scale_ * (bandState_ + warp_ * (input + kHair - lowState_));
    const float low = lowState_ + warp_ * band;
    bandState_ = 2 * band - bandState_ + kHair;
    lowState_ = 2 * low - lowState_;
    return {low, damping_ * band, input - damping_ * band - low};
  }

 private:
  float warp_ = 0;
  float damping_ = 1;
  float scale_ = 1;
  float bandState_ = 0;
  float lowState_ = 0;
};

}  // namespace kessfall::bake::sound
