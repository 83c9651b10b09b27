#pragma once

#include "platform/scene/component.h"

namespace kessfall {

class CellScript;

/// A device's picture of its battery, and the drain that it shows.
class BatteryGauge : public Component {
 public:
  /// Takes one unit from the charge in `cell`. False if none is left.
  bool Drain(CellScript& cell) const;

  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> bars_;  ///< Its children stand for equal shares of a full charge.
  float spentOpacity_ = 0;
};

/// Colours every picture and text on the object and below it.
void TintAll(const GameObject& object, Color color);

}  // namespace kessfall
