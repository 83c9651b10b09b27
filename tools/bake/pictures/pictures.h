#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Renders the pictures of content/pictures into textures of the same names, without a graphics device.
void BakePictures(Bakery& bakery);

}  // namespace kessfall::bake
