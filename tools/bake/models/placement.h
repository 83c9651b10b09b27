#pragma once

#include <vector>

#include "platform/content/data.h"
#include "platform/core/math.h"

namespace kessfall::bake {

/// The pose of each copy of a part, from its keys at, on, turn, axis, scale, count, step, spin and mirror.
/// `points` are its corners before it is placed, the lowest of which `on` rests at its height.
std::vector<Mat4> Placements(const Data& part, const std::vector<Vec3>& points);

}  // namespace kessfall::bake
