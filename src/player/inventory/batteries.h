#pragma once

#include <string_view>

namespace kessfall {

class CellScript;

inline constexpr int kFullCharge = 100;

/// Whether the item is a device with a charge, even one that never runs down.
bool HoldsCharge(std::string_view id);
bool IsBattery(std::string_view id);
/// Tries the battery in the other cell's item, and says how that went.
void FitBattery(CellScript& battery, CellScript& device);

}  // namespace kessfall
