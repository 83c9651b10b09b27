#pragma once

#include "bake/rooms/space.h"
#include "bake/rooms/surfaces.h"

namespace kessfall::bake::rooms {

/// Runs each style's mouldings along the walls that have that style, mitred at corners and capped where they end.
void DrawMouldings(const std::vector<Facet>& facets, Surfaces& surfaces);

}  // namespace kessfall::bake::rooms
