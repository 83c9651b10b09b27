#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/render/draw_list.h"
#include "platform/text/font.h"

namespace kessfall {

/// One texture with the glyphs that have been drawn lately, each at the very size it has on the screen.
class GlyphAtlas {
 public:
  /// How many places between two pixels a glyph can start at.
  static constexpr int kShifts = 3;

  struct Glyph {
    Rect box;  ///< In pixels from the pen, with y up.
    Rect uv;   ///< Its `min` belongs to the box's `min`.
  };

  GlyphAtlas();

  /// An empty glyph if there is no room for it.
  const Glyph& Get(const Asset<Font>& font, char32_t code, float size, int shift);
  /// A point that is plain white.
  Vec2 White() const;
  const ChangingTexture& Picture() const { return picture_; }

  /// If a glyph has found no room, empties the atlas, and says so: whatever was drawn from it must be drawn again.
  bool MakeRoom(bool grow);

 private:
  void Reset(int side);
  Glyph Store(const GlyphImage& image);

  ChangingTexture picture_;
  /// By the font's name, then by character, size in quarter pixels, and shift.
  std::map<std::string, std::map<std::tuple<char32_t, int, int>, Glyph>> glyphs_;
  glm::ivec2 pen_{0};
  int rowHeight_ = 0;
  bool overflowed_ = false;
};

}  // namespace kessfall
