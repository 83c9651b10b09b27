/*
 * Writes the blur settings into the camera's effects every frame, after any wearing off and a
 * clamp to the permitted range.
 */
#include "player/view/motion_blur.h"

#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "player/health.h"

namespace kessfall {
namespace {

constexpr float kArrivalBlur = 0.9f;
constexpr float kFadePerSecond = 0.03f;

}  // namespace

KESSFALL_COMPONENT(MotionBlur);

void MotionBlur::Describe(Fields& fields) {
  fields.Optional("blurAmount", blurAmount);
  fields.Optional("extraBlur", extraBlur);
  fields.State("inPD", inPD);
}

void MotionBlur::InPD() {
  inPD = true;
  blurAmount = kArrivalBlur;
}

void MotionBlur::Update() {
  if (inPD) WearOff();
  blurAmount = glm::clamp(blurAmount, 0.0f, kMostBlur);
  ImageEffects& effects = GetComponent<Camera>()->effects;
  effects.blur = blurAmount;
  effects.extraBlur = extraBlur;
}

// Falls from 0.9 at 0.03 a second, which takes 30 s. The frame that reaches 0 still returns early;
// the next one lets go of the blur, so that `Health` and `Zoom` may change it again.
void MotionBlur::WearOff() {
  if (blurAmount > 0) {
    blurAmount -= kFadePerSecond * Time::Delta();
    return;
  }
  Health::instance->noBlurChange = false;
  inPD = false;
}

void MotionBlur::OnDisable() { GetComponent<Camera>()->effects.blur = 0; }

}  // namespace kessfall
