#pragma once

#include <string>

#include "bake/geometry/shape.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// The kind of a part, which is its first key. Fails on a kind, or a key for that kind, that doesn't exist.
const std::string& KindOf(const Data& part);

/// The surface of a part that is a shape, before it is placed.
Shape ReadShape(const Data& part);

}  // namespace kessfall::bake
