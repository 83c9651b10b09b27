#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/math.h"

namespace kessfall {

/// The picture of one character.
struct GlyphImage {
  glm::ivec2 size{0};
  glm::ivec2 offset{0};           ///< From the pen, on the baseline, to the top left pixel; y runs down.
  std::vector<uint8_t> coverage;  ///< The top row first.

  uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * size.x + x]; }
};

/// A typeface, named in content/fonts.yaml. Its measures are in ems and unhinted, so a text is laid out alike at any
/// size. Any thread may use it.
class Font {
 public:
  static constexpr AssetKind kKind{"font", "fonts", ".font"};

  /// Takes the bytes of a TrueType file.
  static Font Load(std::string bytes);

  float CapHeight() const;
  float Advance(char32_t code) const;
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right) const;
  /// At `size` pixels to the em, with the pen `shift` (from 0 to 1) of a pixel to the right.
  GlyphImage Rasterize(char32_t code, float size, float shift = 0) const;

 private:
  struct Face;

  std::shared_ptr<Face> face_;
};

}  // namespace kessfall
