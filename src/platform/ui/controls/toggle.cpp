/*
 * Switches a toggle and, when it goes on, the others of its group off through the same `Switch`;
 * those announce their change before this one does.
 */
#include "platform/ui/controls/toggle.h"

namespace kessfall {

KESSFALL_COMPONENT(Toggle);
KESSFALL_COMPONENT(ToggleGroup);

void Toggle::Switch(bool on, bool announce) {
  if (std::exchange(isOn_, on) == on) return;
  if (const auto group = GetComponentInParent<ToggleGroup>(); group && on) {
    for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::kInclude)) {
      // A toggle under a nested group answers to that group, so it is left alone.
      if (other != this && other->GetComponentInParent<ToggleGroup>() == group) other->Switch(false, announce);
    }
  }
  if (announce) onChange(on);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("isOn", isOn_);
  fields.Optional("onChange", onChange);
}

}  // namespace kessfall
