#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// On the camera: shakes the view, on top of wherever the player is looking.
class ScreenShake : public Behaviour {
 public:
  float shakeAmount = 0;          ///< In degrees.
  bool shakeWithOutTime = false;  ///< Shakes by `shakeAmount` until this is cleared.
  bool isRunning = false;         ///< A shake from `ShakeCamera` is fading.

  /// Adds to the shake under way. It then lasts for about ln(100 x duration) seconds.
  void ShakeCamera(float amount, float duration);

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDisable() override { isRunning = false; }
  Routine Shake();
  /// Moves the view by `share` of the way to a random tilt of up to `degrees`.
  void Jolt(float degrees, float share) const;

  float shakeDuration = 0;
  float shakePercentage = 0;
  float startAmount = 0;
  float startDuration = 0;
  bool smooth = true;
  float smoothAmount = 5;
};

}  // namespace kessfall
