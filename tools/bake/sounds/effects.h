#pragma once

#include "bake/sounds/take.h"

namespace kessfall::bake::sound {

/// Applies the effect that `setting`, an entry of `recipe`, is the key of. False if there is no such effect.
bool ApplyEffect(Sound& sound, const Data& setting, const Data& recipe, Take& take);

}  // namespace kessfall::bake::sound
