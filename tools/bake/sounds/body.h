#pragma once

#include "bake/sounds/take.h"

namespace kessfall::bake::sound {

/// What a body of the named material gives back when `force` drives it. Its lowest mode is at `pitch` and takes
/// `ringSeconds` to die away.
Samples Resonate(const Samples& force, const Data& material, float pitch, float ringSeconds, Take& take);

}  // namespace kessfall::bake::sound
