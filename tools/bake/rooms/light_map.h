#pragma once

#include "bake/models/model.h"
#include "bake/rooms/atlas.h"

namespace kessfall::bake::rooms {

/// What shines in where a room is open above.
struct Sky {
  Color color = kBlack;
  float intensity = 1;
  Color sun = kBlack;
  Quat sunTurn = Euler(50, 30, 0);  ///< It shines along +z, turned by this.

  void Describe(Fields& fields);
};

struct LightSources {
  std::vector<ModelLight> lamps;
  Sky sky;
  Color fill = kBlack;
};

/// The light that falls on a mesh, with soft shadows and one bounce. Alpha is how much ambient light can reach it.
Texture BakeLightMap(const Mesh& mesh, const Atlas& atlas, const LightSources& sources);

}  // namespace kessfall::bake::rooms
