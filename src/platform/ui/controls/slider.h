#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/signal.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// A number between two limits, set by a tap or a sideways drag.
class Slider : public Control {
 public:
  float min = 0;
  float max = 1;
  float step = 0;  ///< If set, the pointer gives only multiples of it, counted from `min`.
  Signal<float> onChange;

  float Value() const { return value_; }
  /// Keeps it within the limits, and announces a change.
  void SetValue(float value);
  void SetValueQuietly(float value);

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Awake() override { SetValueQuietly(value_); }
  bool TakesDrag(const Pointer& pointer) const override;
  void OnClick(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

  float value_ = 0;
  Ref<Widget> fill_;  ///< Stretched over the value's share of its parent, which is the track.
};

}  // namespace kessfall
