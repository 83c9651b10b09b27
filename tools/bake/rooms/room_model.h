#pragma once

#include "bake/models/props.h"

namespace kessfall::bake::rooms {

/// A room, built and furnished but not yet lit.
struct RoomModel {
  Mesh seen;
  Mesh collision;
  std::vector<ModelLight> lights;
};

RoomModel BuildRoom(const Data& blueprint, const Props& props);

}  // namespace kessfall::bake::rooms
