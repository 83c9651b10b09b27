#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/content/asset.h"

namespace kessfall {

using Pixel = glm::u8vec4;

/// A picture: sRGB with straight alpha, the top row first. Texture coordinate (0, 0) is its top left corner.
struct Texture {
  static constexpr AssetKind kKind{"texture", "textures", ".texture"};

  int width = 0;
  int height = 0;
  bool repeats = true;  ///< Tiles, rather than ending at its edges.
  std::vector<Pixel> pixels;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  void Serialize(auto& archive) { archive(width, height, repeats, pixels); }
};

}  // namespace kessfall
