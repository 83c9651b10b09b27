#pragma once

#include "bake/figures/body/skinned_mesh.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// Meshes, simplifies, shades and weights a figure's map of pieces.
void AddBody(const Data& data, const Skeleton& skeleton, SkinnedMeshBuilder& mesh);

}  // namespace kessfall::bake
