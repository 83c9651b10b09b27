/*
 * Registers the component with its one state field, and tells from that code whether a mask is
 * worn.
 */
#include "player/equipment.h"

#include <algorithm>
#include <array>

namespace kessfall {
namespace {

// Code 8 passes; 5 and 11 don't.
constexpr std::array kMasks{1, 2, 3, 7, 8, 9, 10};

}  // namespace

KESSFALL_COMPONENT(ItemsStatus);

void ItemsStatus::Describe(Fields& fields) { fields.State("s1", s1); }

bool ItemsStatus::BreathesThroughMask() const { return std::ranges::count(kMasks, s1) > 0; }

}  // namespace kessfall
