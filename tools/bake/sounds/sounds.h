#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Synthesises the clips of content/sounds.
void BakeSounds(Bakery& bakery);

}  // namespace kessfall::bake
