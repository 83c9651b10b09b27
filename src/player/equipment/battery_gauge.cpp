/*
 * Takes charge from a cell, redraws the bars to match and reports whether the device can go on.
 */
#include "player/equipment/battery_gauge.h"

#include "platform/ui/widget.h"
#include "player/inventory/batteries.h"
#include "player/inventory/cell.h"

namespace kessfall {

KESSFALL_COMPONENT(BatteryGauge);

void BatteryGauge::Describe(Fields& fields) {
  fields.Required("bars", bars_);
  fields.Optional("spentOpacity", spentOpacity_);
}

bool BatteryGauge::Drain(CellScript& cell) const {
  const int charge = --cell.battery;
  // Multiplied before dividing, to keep the fraction. With ten bars, half a charge gives 5, which
  // lights six, as the count starts at 0. The first bar stays lit even at 0.
  const int lastLit = charge * static_cast<int>(bars_->Children().size()) / kFullCharge;
  for (int i = 0; const GameObject* bar : bars_->Children()) {
    bar->GetComponent<Widget>()->opacity = i++ <= lastLit ? 1 : spentOpacity_;
  }
  return charge > 0;
}

void TintAll(const GameObject& object, Color color) {
  // Includes inactive parts, so they have the right colour when shown later.
  for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>(Inactive::kInclude))
    graphic->color = color;
}

}  // namespace kessfall
