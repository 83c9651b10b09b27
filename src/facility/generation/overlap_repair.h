#pragma once

#include <vector>

#include "facility/room.h"

namespace kessfall {

/// Turns and exchanges rooms whose trigger boxes reach into one another, in the hope of a better fit. Rooms that keep
/// their box inside their cell, as all of ours do, are never touched.
void CheckOverlap(const std::vector<Ref<Rooms>>& rooms);

}  // namespace kessfall
