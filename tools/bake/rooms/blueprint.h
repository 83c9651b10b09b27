#pragma once

#include "bake/core/library.h"
#include "bake/models/props.h"

namespace kessfall::bake::rooms {

/// All of a room's definition that has a bearing on its meshes and its light, in one form: every list is flat, and the
/// room and each piece of its architecture have a `style` that is written out in full.
Data ReadBlueprint(const Data& room, const Library& styles, const Props& props);

}  // namespace kessfall::bake::rooms
