// The on-screen controls. They feed the input layer, so the game reads them as keys and axes.
#pragma once

#include "platform/input/key.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// Holds a key for as long as it is pressed.
class TouchButton : public Control {
 public:
  Key key = Key::kSpace;

  void Describe(Fields& fields) override;

 private:
  void OnPress(const Pointer&) override;
  void OnRelease() override;
};

/// The movement axes. Its rectangle is where a thumb may land; the ring jumps there, and goes back afterwards.
class TouchStick : public Control {
 public:
  void Describe(Fields& fields) override;

 private:
  bool TakesDrag(const Pointer&) const override { return true; }
  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnRelease() override;

  Ref<Widget> ring_;
  Ref<Widget> knob_;  ///< In the middle of the ring.
  Vec2 ringAtRest_{0};
};

/// A drag on it turns the view, and a tap goes through to the world.
class TouchLookArea : public Control {
 private:
  /// While one finger turns the view, another can tap the world.
  bool Catches() const override { return !IsPressed(); }
  bool TakesDrag(const Pointer& pointer) const override { return pointer.HasTravelled(); }
  void OnDrag(const Pointer& pointer) override;
  void OnClick(const Pointer& pointer) override;
};

}  // namespace kessfall
