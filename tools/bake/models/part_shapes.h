#pragma once

#include <string_view>

#include "bake/geometry/shape.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// The key that says what a part is, like "box". Fails on a kind, or a key for that kind, that doesn't exist.
std::string_view KindOf(const Data& part);

/// The surface of a part that is a shape, before it is placed.
Shape ReadShape(const Data& part);

}  // namespace kessfall::bake
