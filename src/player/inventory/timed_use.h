#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "player/meter_cells.h"

namespace kessfall {

class CellScript;

/// The meter of an item that takes time to use. The player stands still until it is full, and only then does it act.
class ItemStateUi : public Behaviour {
 public:
  static constexpr float kStepSeconds = 0.4f;

  int m = 0;  ///< The number of lit cells.

  void StartItem(CellScript& cs, float time = kStepSeconds);
  /// Without a cell. "ItemStateS" and a number puts on the worn item of that code.
  void StartItem(const std::string& itemName, float time = kStepSeconds);
  /// Gives up, with no effect. It does nothing while the meter is idle.
  void Cancel();

  void Describe(Fields& fields) override;

 private:
  Routine Metter(float time, std::string itemName);
  void Apply(std::string_view itemName) const;
  void Finish() const;

  Ref<MeterCells> metters;
  Ref<CellScript> CS;  ///< The item's cell.
};

}  // namespace kessfall
