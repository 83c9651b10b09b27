#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/signal.h"

namespace kessfall {

/// Of the toggles below it, switching one on switches the others off; a click on the one that is on leaves it so.
class ToggleGroup : public Component {};

/// On or off. Its graphics show which by their `selected` colours.
class Toggle : public Control {
 public:
  Signal<bool> onChange;

  bool IsOn() const { return isOn_; }
  /// Announces a change, like a click.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnQuietly(bool on) { Switch(on, false); }

  bool IsSelected() const override { return isOn_; }
  void Describe(Fields& fields) override;

 private:
  void OnClick(const Pointer&) override { SetOn(!isOn_ || GetComponentInParent<ToggleGroup>()); }
  void Switch(bool on, bool announce);

  bool isOn_ = false;
};

}  // namespace kessfall
