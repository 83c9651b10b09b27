/*
 * Breaks a text into lines and places its glyphs. LayOutText decodes and tidies the text, then has
 * TakeLine eat it from the front until nothing is left. Only after that can it place glyphs,
 * because with no given width the column is the widest line. An empty text gives no lines and a
 * size of zero.
 */
#include "platform/text/text_layout.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace kessfall {
namespace {

/// Lets a text fit a column that was made exactly as wide as it measured.
constexpr float kWidthTolerance = 0.01f;

struct Line {
  std::u32string_view text;
  // One for each character looked at, so there can be more of them than characters in `text` after
  // a wrap.
  std::vector<float> pens;
  float width = 0;
};

/// Takes as much off the front of `text` as goes on one line, with the break that ends it.
Line TakeLine(const Font& font, std::u32string_view& text, const TextStyle& style, float width) {
  Line line;
  size_t length = 0;
  size_t wordEnd = 0;
  float widthAtWordEnd = 0;
  float pen = 0;
  for (; length < text.size() && text[length] != '\n'; ++length) {
    const char32_t code = text[length];
    if (length > 0) pen += (font.Kerning(text[length - 1], code) + style.letterSpacing) * style.size;
    line.pens.push_back(pen);
    pen += font.Advance(code) * style.size;

    // The first space after a word is the place to go back to. With characters 10 wide and a
    // column of 50, "to be or" overflows at the "o" of "or", returns to "to be" with width 50, and
    // leaves "or".
    if (code == ' ' && length > 0 && text[length - 1] != ' ') {
      wordEnd = length;
      widthAtWordEnd = line.width;
    } else if (code != ' ' && length > 0 && style.wrap && pen > width + kWidthTolerance) {
      if (wordEnd > 0) line.width = widthAtWordEnd;
      line.text = text.substr(0, wordEnd > 0 ? wordEnd : length);
      text.remove_prefix(text.find_first_not_of(' ', line.text.size()));
      return line;
    }
    line.width = pen;
  }
  line.text = text.substr(0, length);
  // Takes the line break too. "a\n\nb" gives three lines, but "a\n" just one.
  text.remove_prefix(std::min(length + 1, text.size()));
  return line;
}

}  // namespace

TextBlock LayOutText(const Font& font, std::string_view text, const TextStyle& style, float width) {
  std::u32string codes = FromUtf8(text);
  std::erase(codes, '\r');
  std::ranges::replace(codes, U'\t', U' ');
  if (style.capitals) std::ranges::transform(codes, codes.begin(), ToCapital);

  TextBlock block;
  std::vector<Line> lines;
  for (std::u32string_view rest = codes; !rest.empty();) {
    lines.push_back(TakeLine(font, rest, style, width));
    block.size.x = std::max(block.size.x, lines.back().width);
  }

  const float column = width == kInfinity ? block.size.x : width;
  // Relies on the order of TextAlign: left, center and right become 0, 0.5 and 1 of the spare
  // width.
  const float alignment = static_cast<float>(style.align) / 2;
  for (const Line& line : lines) {
    // With a line height of 1.25 and capitals of 0.7 ems, the baseline is 0.975 ems down, which
    // leaves 0.275 above and below them.
    const Vec2 start((column - line.width) * alignment,
                     block.size.y + (style.lineHeight + font.CapHeight()) / 2 * style.size);
    for (size_t i = 0; i < line.text.size(); ++i) {
      if (line.text[i] != ' ') block.glyphs.push_back({line.text[i], start + Vec2(line.pens[i], 0)});
    }
    block.size.y += style.lineHeight * style.size;
    ++block.lines;
  }
  return block;
}

}  // namespace kessfall
