#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Builds every prop once to check it, and bakes those marked `mesh: true` as meshes of their own.
void BakeModels(Bakery& bakery);

}  // namespace kessfall::bake
