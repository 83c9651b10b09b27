#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The mouse or the finger that is working a control. All is in pixels.
struct Pointer {
  Vec2 position{0};
  Vec2 start{0};  ///< Where it was pressed.
  Vec2 step{0};   ///< How far it has moved since the last `OnDrag`, or before the first, since the press.

  /// Whether it has gone too far to be a tap.
  bool HasTravelled() const;
};

/// Base of whatever answers to the pointer within its object's rectangle. It follows one pointer at a time:
///
///   OnPress, then OnClick or (OnDragBegin, OnDrag..., OnDragEnd), then OnRelease
///
/// A drag that a control doesn't take is offered to those above it, as a button's is to its list. `OnRelease` comes
/// whatever happens: also when the drag goes elsewhere, or the control is switched off.
class Control : public Behaviour {
 public:
  bool interactable = true;  ///< Otherwise it is dimmed, and swallows presses.

  bool IsPressed() const { return pressed_; }
  virtual bool IsSelected() const { return false; }

  void Describe(Fields& fields) override;

 protected:
  /// Whether the pointer stops here at all.
  virtual bool Catches() const { return true; }
  virtual bool TakesDrag(const Pointer&) const { return false; }

  virtual void OnPress(const Pointer&) {}
  virtual void OnClick(const Pointer&) {}
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  virtual void OnRelease() {}

  /// An override must call this one.
  void OnDisable() override { Release(); }

 private:
  friend class PointerRouter;

  void Release();

  bool pressed_ = false;
};

}  // namespace kessfall
