#pragma once

#include "platform/render/mesh.h"

namespace kessfall::bake {

/// Darkens the vertex colours in creases, and wherever else the mesh hides itself within `reach`. What glows is spared.
void ShadeCreases(Mesh& mesh, float reach);

}  // namespace kessfall::bake
