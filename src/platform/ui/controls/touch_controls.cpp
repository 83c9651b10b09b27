/*
 * Translates touches into calls on `Input::Live()`: a key held between press and release, a stick
 * vector, a look movement or a tap. The stick stores its ring's place in `OnPress` and restores it
 * in `OnRelease`, so the two must come in pairs.
 */
#include "platform/ui/controls/touch_controls.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace kessfall {
namespace {

/// Shares of the ring's radius.
constexpr float kDeadZone = 0.12f;
constexpr float kFullTilt = 0.7f;

constexpr float kLookPerUnit = 0.04f;

}  // namespace

KESSFALL_COMPONENT(TouchButton);
KESSFALL_COMPONENT(TouchStick);
KESSFALL_COMPONENT(TouchLookArea);

void TouchButton::OnPress(const Pointer&) { Input::Live().SetKey(key, true); }

void TouchButton::OnRelease() { Input::Live().SetKey(key, false); }

void TouchButton::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("key", key);
}

void TouchStick::OnPress(const Pointer& pointer) {
  ringAtRest_ = ring_->position;
  // Shifts by the gap between pointer and ring centre, so the centre lands under the thumb
  // wherever the ring's own position lies in it.
  ring_->SetScreenPosition(ring_->ScreenPosition() + pointer.position - ring_->ScreenRect().Center());
}

void TouchStick::OnDrag(const Pointer& pointer) {
  const Vec2 pull = (pointer.position - pointer.start) / (ring_->ScreenRect().Size() / 2.0f);
  const float length = glm::length(pull);
  // A thumb that has not moved has no direction, and dividing by its zero length would give NaN.
  const Vec2 direction = length > 0 ? pull / length : Vec2(0);
  knob_->position = direction * std::min(length, kFullTilt) * ring_->Size() / 2.0f;
  // Rescaled so that the tilt starts from 0 at the edge of the dead zone: a pull of 0.41 gives
  // 0.29 / 0.58 = 0.5.
  Input::Live().SetStick(direction * Clamp01((length - kDeadZone) / (kFullTilt - kDeadZone)));
}

void TouchStick::OnRelease() {
  Input::Live().SetStick(Vec2(0));
  ring_->position = ringAtRest_;
  knob_->position = Vec2(0);
}

void TouchStick::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("ring", ring_);
  fields.Required("knob", knob_);
}

void TouchLookArea::OnDrag(const Pointer& pointer) {
  Input::Live().AddLook(pointer.step / Canvas::ScreenPixelsPerUnit() * kLookPerUnit);
}

void TouchLookArea::OnClick(const Pointer& pointer) { Input::Live().Tap(pointer.position); }

}  // namespace kessfall
