#pragma once

#include "bake/textures/painting.h"
#include "bake/textures/placement.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// Paints a list of layers, the first at the bottom. Their parts must have been put in as groups.
void PaintLayers(Painting& painting, const Data& layers, const Placement& placement);

}  // namespace kessfall::bake
