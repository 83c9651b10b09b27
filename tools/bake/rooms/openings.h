#pragma once

#include "bake/rooms/space.h"
#include "bake/rooms/surfaces.h"

namespace kessfall::bake::rooms {

/// Cuts one of a room's `openings` through its wall, however thick that is.
void CutOpening(const Data& opening, Space& space, Surfaces& surfaces);

/// Cuts this room's half of the doorway in the middle of one side of the cell. The neighbour supplies the other half.
/// An exit that opens on nothing is the fault of the `room`, since the list of exits is mostly inherited.
void CutExit(const Data& exit, const Data& room, const Style& style, Space& space);

}  // namespace kessfall::bake::rooms
