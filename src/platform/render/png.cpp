/*
 * Encodes a picture as PNG in memory, through a callback that appends each piece of output to the
 * string.
 */
#include "platform/render/png.h"

#include <stb_image_write.h>

namespace kessfall {

std::string EncodePng(const Texture& picture) {
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  // `sizeof(Pixel)` serves as the channel count, which needs one byte per channel; the stride of 0
  // means rows without gaps.
  if (!stbi_write_png_to_func(append, &bytes, picture.width, picture.height, sizeof(Pixel), picture.pixels.data(), 0)) {
    throw std::runtime_error("cannot encode the picture as PNG");
  }
  return bytes;
}

}  // namespace kessfall
