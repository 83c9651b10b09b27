#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/events.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/placement.h"

namespace kessfall {

/// Follows each pressed pointer, and tells the control under it what it does.
class PointerRouter {
 public:
  /// The frontmost of `shown` that stops a pointer there: a control, or a widget that blocks.
  static const ShownWidget* Hit(const std::vector<ShownWidget>& shown, Vec2 pixels);

  void Press(const PointerEvent& event, const ShownWidget& hit);
  void Move(const PointerEvent& event);
  void Release(const PointerEvent& event);
  /// Releases every control, with no click and no end of a drag.
  void Cancel();

 private:
  struct Grip {
    Ref<GameObject> object;  ///< What was pressed.
    Ref<Control> control;    ///< What has the pointer now, if anything.
    Pointer pointer;
    bool dragging = false;

    bool HasControl() const { return control && control->IsPressed(); }
  };

  void Take(Grip& grip, Control& control);
  void OfferDrag(Grip& grip);
  static void Tell(const Grip& grip, void (Control::*handler)(const Pointer&));

  std::map<int64_t, Grip> grips_;
};

}  // namespace kessfall
