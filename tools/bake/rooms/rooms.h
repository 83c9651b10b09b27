#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Builds and lights the rooms of content/rooms, and adds a template for each; see docs/content/rooms.md.
void BakeRooms(Bakery& bakery);

}  // namespace kessfall::bake
