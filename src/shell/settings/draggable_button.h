#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "shell/settings/button_layout.h"

namespace kessfall {

/// The copy of an on-screen button in the layout editor. Whatever is done to it is stored for the real one.
class SettingsDraggableButton : public Control {
 public:
  std::string buttonName;
  // Shared by all copies; they act on the one that was last taken hold of.
  Ref<Slider> scaleSlider;
  Ref<Button> resetButton;

  void changeScale(float value);
  void reset();

  bool IsSelected() const override { return chosen_ == this; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  bool TakesDrag(const Pointer& pointer) const override { return pointer.HasTravelled(); }
  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override { Store(); }
  void Store() const { ButtonLayout::Of(*widget_).Store(buttonName); }

  static inline Ref<const SettingsDraggableButton> chosen_;

  Ref<Widget> widget_;
  ButtonLayout designed_;
  Vec2 addPos{0};  ///< From the pointer to the copy, in pixels.
};

}  // namespace kessfall
