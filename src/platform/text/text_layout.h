#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/text/font.h"

namespace kessfall {

enum class TextAlign { kLeft, kCenter, kRight };

constexpr auto EnumNames(TextAlign) { return std::array{"left", "center", "right"}; }

struct TextStyle {
  float size = 24;          ///< Of the em, in whatever unit the text is laid out in.
  float letterSpacing = 0;  ///< In ems.
  float lineHeight = 1.25;  ///< In ems. Capitals stand in the middle of a line.
  TextAlign align = TextAlign::kLeft;
  bool wrap = true;  ///< Breaks lines at spaces, and inside a word that is too long for one.
  bool capitals = false;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t code;
  Vec2 pen;  ///< On the baseline, from the top left of the block; y runs down.
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;  ///< Without the spaces.
  Vec2 size{0};                     ///< The widest line, and the height of all lines.
  int lines = 0;
};

/// Sets UTF-8 `text` in a column `width` wide. With no width, lines are aligned within the widest of them.
TextBlock LayOutText(const Font& font, std::string_view text, const TextStyle& style, float width = kInfinity);

}  // namespace kessfall
