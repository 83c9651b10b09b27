#pragma once

#include <array>

#include "facility/grid.h"

namespace kessfall {

/// A generator's working grid. Everything beyond its edge is empty, and stays so.
template <int Side>
class SquareGrid {
 public:
  static constexpr int kSide = Side;

  static bool Contains(Cell cell) { return cell.x >= 0 && cell.x < Side && cell.y >= 0 && cell.y < Side; }
  int operator[](Cell cell) const { return Contains(cell) ? values_[cell.y * Side + cell.x] : 0; }
  void Set(Cell cell, int value) {
    if (Contains(cell)) values_[cell.y * Side + cell.x] = value;
  }

  bool IsOccupied(Cell cell) const { return (*this)[cell] > 0; }
  Openings OpeningsOf(Cell cell) const {
    return Openings::Around(cell, [this](Cell neighbour) { return IsOccupied(neighbour); });
  }

 private:
  std::array<int, Side * Side> values_{};
};

}  // namespace kessfall
