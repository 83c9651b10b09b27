/*
 * Switches the images of a row of 20 child objects on and off by index; Validate requires that
 * count and an Image on each.
 */
#include "player/meter_cells.h"

#include <algorithm>

#include "platform/ui/image.h"

namespace kessfall {

KESSFALL_COMPONENT(MeterCells);

void MeterCells::Validate() const {
  const auto hasImage = [](const GameObject* cell) { return static_cast<bool>(cell->GetComponent<Image>()); };
  if (std::ssize(Owner().Children()) != kLast + 1 || !std::ranges::all_of(Owner().Children(), hasImage)) {
    throw std::runtime_error(fmt::format("needs {} children, each with an Image", kLast + 1));
  }
}

void MeterCells::Light(int cell, bool lit) const {
  if (cell >= 0 && cell <= kLast) Owner().Children()[static_cast<size_t>(cell)]->GetComponent<Image>()->SetEnabled(lit);
}

// A negative `first` is harmless, since Light ignores each number below 0; one above kLast does
// nothing.
void MeterCells::LightFrom(int first, bool lit) const {
  for (int cell = first; cell <= kLast; ++cell) Light(cell, lit);
}

}  // namespace kessfall
