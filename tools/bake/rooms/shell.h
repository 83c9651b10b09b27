#pragma once

#include "bake/rooms/space.h"
#include "bake/rooms/surfaces.h"

namespace kessfall::bake::rooms {

/// Adds the floors, walls and ceilings of a space, with the bands and mouldings of their styles.
void BuildShell(const Space& space, Surfaces& surfaces);

}  // namespace kessfall::bake::rooms
