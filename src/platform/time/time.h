#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace kessfall {

/// The engine's clock. It moves only when the engine is stepped, so "real time" is as virtual as its caller likes.
class Time : public Service<Time> {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kLongestFrame = 1.0 / 3;
  /// Moments this close count as one, so that 24 frames of 1/60 s have lasted 0.4f seconds.
  static constexpr double kTolerance = 1e-5;

  /// Game seconds since launch.
  static double Now() { return Live().now_; }
  /// Game seconds that this frame covers; inside a fixed step, the length of that.
  static float Delta() { return static_cast<float>(Live().inFixedStep_ ? kFixedStep : Live().delta_); }
  /// Seconds since launch, pauses included.
  static double RealNow() { return Live().realNow_; }
  static float RealDelta() { return static_cast<float>(Live().realDelta_); }
  static uint64_t Frame() { return Live().frame_; }

  static float Scale() { return Live().scale_; }
  /// 0 pauses the game. Takes effect from the next frame.
  static void SetScale(float scale);

  void BeginFrame(double realSeconds);
  /// True while this frame owes another fixed step, which has then begun.
  bool NextFixedStep();

 private:
  double now_ = 0;
  double delta_ = 0;
  double realNow_ = 0;
  double realDelta_ = 0;
  uint64_t frame_ = 0;
  uint64_t fixedSteps_ = 0;
  float scale_ = 1;
  bool inFixedStep_ = false;
};

}  // namespace kessfall
