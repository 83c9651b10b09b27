// Each function builds one entry of the room's list of that name.
#pragma once

#include "bake/rooms/surfaces.h"

namespace kessfall::bake::rooms {

void BuildStairs(const Data& stairs, Surfaces& surfaces);
void BuildCatwalk(const Data& catwalk, Surfaces& surfaces);
void BuildRailing(const Data& railing, Surfaces& surfaces);

}  // namespace kessfall::bake::rooms
