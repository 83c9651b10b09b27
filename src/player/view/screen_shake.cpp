/*
 * Shakes the camera through its `tilt`, which is kept apart from the object's rotation. A timed
 * shake runs as a routine that fades itself out; an untimed one is driven by `Update`, which also
 * levels the view while neither is active.
 */
#include "player/view/screen_shake.h"

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kSpentDuration = 0.01f;

}  // namespace

KESSFALL_COMPONENT(ScreenShake);

void ScreenShake::Describe(Fields& fields) {
  fields.Optional("smooth", smooth);
  fields.Optional("smoothAmount", smoothAmount);
  fields.State("shakeAmount", shakeAmount);
  fields.State("shakeDuration", shakeDuration);
  fields.State("startAmount", startAmount);
  fields.State("startDuration", startDuration);
  fields.State("isRunning", isRunning);
  fields.State("shakeWithOutTime", shakeWithOutTime);
}

void ScreenShake::ShakeCamera(float amount, float duration) {
  // The sums become the new starting values, so a shake under way restarts its fade from full
  // strength, in the routine that is already running.
  startAmount = shakeAmount += amount;
  startDuration = shakeDuration += duration;
  if (!isRunning) StartRoutine(Shake());
}

Routine ScreenShake::Shake() {
  isRunning = true;
  while (isRunning && shakeDuration > kSpentDuration) {
    Jolt(shakeAmount, smooth ? smoothAmount * Time::Delta() : 1);
    shakePercentage = shakeDuration / startDuration;
    // Strength follows the remaining duration: from 2 degrees over 1 s, it is down to 1 degree
    // when `shakeDuration` is 0.5.
    shakeAmount = shakePercentage * startAmount;
    // The clamp keeps a frame longer than a second from making the duration negative, which would
    // eat into the next shake.
    shakeDuration *= 1 - Clamp01(Time::Delta());
    co_await NextFrame();
  }
  isRunning = false;
  GetComponent<Camera>()->tilt = {};
}

void ScreenShake::Update() {
  if (shakeWithOutTime) {
    Jolt(shakeAmount, smoothAmount * Time::Delta());
  } else if (!isRunning) {
    GetComponent<Camera>()->tilt = {};
  }
}

void ScreenShake::Jolt(float degrees, float share) const {
  const Vec3 angles = Random::Cosmetic().InsideUnitSphere() * degrees;
  Quat& tilt = GetComponent<Camera>()->tilt;
  tilt = Slerp(tilt, Euler(angles.x, angles.y, 0), share);
}

}  // namespace kessfall
