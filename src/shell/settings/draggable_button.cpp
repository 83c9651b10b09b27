/*
 * Lets the player drag and resize a copy of a button, and stores its layout after a drag, a resize
 * or a reset. Pressing a copy makes it the chosen one and ties the shared slider and reset button
 * to it.
 */
#include "shell/settings/draggable_button.h"

#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(SettingsDraggableButton);

void SettingsDraggableButton::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("buttonName", buttonName);
  fields.Required("scaleSlider", scaleSlider);
  fields.Required("resetButton", resetButton);
  fields.State("defPos", designed_.position);
  fields.State("defScale", designed_.scale);
}

void SettingsDraggableButton::Start() {
  widget_ = GetComponent<Widget>();
  // Taken before Load changes the widget, or reset would return to the player's layout instead of
  // the designed one.
  designed_ = ButtonLayout::Of(*widget_);
  ButtonLayout::Load(buttonName, designed_).ApplyTo(*widget_);
}

void SettingsDraggableButton::OnPress(const Pointer& pointer) {
  chosen_ = this;
  // Keeps the grabbed spot under the pointer, so the button does not jump.
  addPos = widget_->ScreenPosition() - pointer.position;

  scaleSlider->Owner().SetActive(true);
  scaleSlider->SetValueQuietly(widget_->scale.x);
  // Without this the copy pressed before would be resized too.
  scaleSlider->onChange.ClearListeners();
  scaleSlider->onChange.Listen(*this, [this](float value) { changeScale(value); });

  resetButton->Owner().SetActive(true);
  resetButton->onClick.ClearListeners();
  resetButton->onClick.Listen(*this, [this] { reset(); });
}

void SettingsDraggableButton::OnDrag(const Pointer& pointer) {
  // A mouse can leave the window, and a button left out there could never be fetched back.
  widget_->SetScreenPosition(glm::clamp(pointer.position + addPos, Vec2(0), Input::ScreenSize()));
}

void SettingsDraggableButton::changeScale(float value) {
  widget_->scale = Vec2(value);
  Store();
}

void SettingsDraggableButton::reset() {
  designed_.ApplyTo(*widget_);
  scaleSlider->SetValueQuietly(designed_.scale.x);
  Store();
}

}  // namespace kessfall
