#pragma once

#include "bake/sounds/signal.h"
#include "platform/content/data.h"

namespace kessfall::bake::sound {

/// The finished clip of a gathered recipe: as loud as its `kind` should be, below full scale, and either closed into
/// a loop or ending in silence. The name seeds its draws, so numbered variants of one recipe differ.
Sound Master(const std::string& name, Data recipe);

}  // namespace kessfall::bake::sound
