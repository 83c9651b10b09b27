#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Copies the packaged typefaces that fonts.yaml names into the content.
void BakeFonts(Bakery& bakery);

}  // namespace kessfall::bake
