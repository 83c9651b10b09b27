#pragma once

#include <vector>

#include "bake/rooms/atlas.h"

namespace kessfall::bake::rooms {

/// The mesh with its light map coordinates, in pieces of about a cell that can be left out of a picture one by one.
std::vector<Mesh> Sections(const Mesh& mesh, const Atlas& atlas);
size_t SectionCount(const Mesh& mesh);

}  // namespace kessfall::bake::rooms
