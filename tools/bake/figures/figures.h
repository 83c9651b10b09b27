#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Bakes content/rigs to the clip sets "rigs/NAME", and content/figures to the meshes and templates "figures/NAME".
void BakeFigures(Bakery& bakery);

}  // namespace kessfall::bake
