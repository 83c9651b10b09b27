#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kessfall {

/// What a save keeps of one cell of the inventory.
struct SaveableCellData {
  int id = 0;       ///< The cell's index.
  std::string str;  ///< The item's id.
  int s1 = 0;       ///< Its slot,
  int it = 0;       ///< and its code there.
  int pickSound = 0;
  bool used = false;
  bool cupUsed = false;
  std::optional<std::string> cupName;
  std::vector<std::string> clipboardItems;  ///< Empty unless the item is a clipboard.
  int battery = 0;
};

}  // namespace kessfall
