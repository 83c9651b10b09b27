#pragma once

#include "bake/core/library.h"
#include "bake/sounds/take.h"

namespace kessfall::bake::sound {

/// The stretch over which the loudness of a layer is judged.
inline constexpr float kLayerSeconds = 0.1f;

/// The recipe of that name, with every recipe that it names put in, so that it stands alone.
Data Gather(const Library& recipes, const std::string& name);

/// The recipe's source after its effects, in the order they are written. Whatever those are, the result has a
/// loudness of 1 before its `level` is applied: so levels alone decide how layers balance.
Sound Render(const Data& recipe, Take take);

}  // namespace kessfall::bake::sound
