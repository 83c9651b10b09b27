#pragma once

#include "facility/generation/layout.h"

namespace kessfall {

/// Gives each zone five dead ends, a four-way room and a corner, as far as there is space for them. It draws nothing.
void ForceShapes(Layout& layout);

}  // namespace kessfall
