#pragma once

#include <string>

#include "platform/render/texture.h"

namespace kessfall {

/// The bytes of a PNG file that shows the picture.
std::string EncodePng(const Texture& picture);

}  // namespace kessfall
