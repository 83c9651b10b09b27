#pragma once

#include <vector>

#include "bake/models/props.h"

namespace kessfall::bake::pictures {

/// Everything that a picture shows.
struct Subject {
  Mesh mesh;  ///< The room's triangles come first, and `lightMap` is for those alone.
  uint32_t roomTriangles = 0;
  std::vector<ModelLight> lights;  ///< The room's come first; its light map holds them already.
  uint32_t roomLights = 0;
};

/// Gathers the `room`, the `parts` and the posed `figures` of a picture.
Subject ReadSubject(const Data& picture, const Props& props);

}  // namespace kessfall::bake::pictures
