#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// Slides its content up and down, by the wheel, by a drag that glides on, or by the thumb of its scroll bar.
class ScrollList : public Control {
 public:
  Ref<Widget> content;      ///< Hangs from the top of its parent, which should clip.
  bool followsEnd = false;  ///< Goes to the end whenever the content's height changes, as a log does.

  /// How far down the content is scrolled, in canvas units.
  float Offset() const { return content->position.y; }
  void ScrollTo(float offset);
  void Wheel(float notches);

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  bool TakesDrag(const Pointer& pointer) const override { return pointer.HasTravelled(); }
  void OnPress(const Pointer&) override { speed_ = 0; }
  void OnDrag(const Pointer& pointer) override;

  float ViewHeight() const;

  Ref<Widget> thumb_;  ///< Its parent is the bar, which shows only while there is something to scroll.
  float knownHeight_ = 0;
  float draggedThisFrame_ = 0;
  float speed_ = 0;
};

}  // namespace kessfall
