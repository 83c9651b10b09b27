#pragma once

#include <vector>

#include "platform/navigation/navigation.h"

namespace kessfall::drive {

/// A few steps that take the player round whatever stands on the start of `path` without the navigation mesh knowing,
/// like a creature, and back to the path beyond it. Empty if there is no room to pass.
std::vector<Vec3> FindDetour(const NavPath& path);

}  // namespace kessfall::drive
