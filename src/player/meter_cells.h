#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// A row of cells on the HUD: its object's children, each with an image.
class MeterCells : public Component {
 public:
  static constexpr int kLast = 19;

  /// A number outside the row does nothing.
  void Light(int cell, bool lit) const;
  /// Lights or darkens `first` and every cell after it.
  void LightFrom(int first, bool lit) const;

  void Validate() const override;
};

}  // namespace kessfall
