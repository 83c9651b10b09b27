/*
 * Sets text in a box and offers it as a coverage source. TextSource has FitColumn read the
 * paragraphs and lay them out, smaller and smaller if allowed, until the column fits. It then
 * stamps the glyphs once into an upright plane, and the source it returns only looks pixels up
 * there, through the layer's turn and position. Lengths are in the layer's units until Stamp and
 * the plane turn them into pixels.
 */
#include <algorithm>

#include "bake/textures/source.h"
#include "platform/content/content.h"
#include "platform/text/text_layout.h"

namespace kessfall::bake {
namespace {

// From 1 down to the smallest shrink this makes at most 76 tries, each of which lays out all the
// text again.
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestShrink = 0.1f;

struct Paragraph {
  std::string text;
  // Holds the font only as long as the paragraph lives; see Letter.
  Asset<Font> font;
  TextStyle style;
  float gap = 0;  ///< Above it, in ems.
};

/// `paragraph` with the style that `data` sets.
Paragraph Styled(Paragraph paragraph, const Data& data) {
  TextStyle& style = paragraph.style;
  paragraph.font = DecodeOr(data, "font", paragraph.font);
  paragraph.gap = DecodeOr(data, "gap", paragraph.gap);
  style.size = DecodeOr(data, "size", style.size);
  style.align = DecodeOr(data, "align", style.align);
  style.letterSpacing = DecodeOr(data, "spacing", style.letterSpacing);
  style.lineHeight = DecodeOr(data, "leading", style.lineHeight);
  return paragraph;
}

std::vector<Paragraph> ReadParagraphs(const Data& layer) {
  const Paragraph common = Styled({.font = Content::Get<Font>("sans"), .style = {.size = 4}}, layer);
  const Data& text = layer["text"];
  std::vector<Paragraph> paragraphs;
  // One string or map is treated as a list of one. A plain string takes the common style
  // unchanged.
  for (const Data& item : text.IsList() ? std::span(text.Items()) : std::span(&text, 1)) {
    if (item.IsMap()) item.AllowKeys({"text", "font", "gap", "size", "align", "spacing", "leading"});
    paragraphs.push_back(item.IsMap() ? Styled(common, item) : common);
    paragraphs.back().text = (item.IsMap() ? item.At("text") : item).AsText();
  }
  return paragraphs;
}

struct Letter {
  // Borrowed: the paragraphs are gone by the time Stamp uses it, so something else must keep the
  // font loaded.
  const Font* font;
  float size;
  PlacedGlyph glyph;
};

struct Column {
  std::vector<Letter> letters;
  Vec2 size{0};
};

// Puts each word on a line of its own and sets no width limit, so the block is as wide as its
// widest word. `style` must already be shrunk.
float WidestWord(const Paragraph& paragraph, TextStyle style) {
  std::string words = paragraph.text;
  std::ranges::replace(words, ' ', '\n');
  return LayOutText(*paragraph.font, words, style).size.x;
}

/// The column is wider than `width` if a word had to be broken.
Column SetColumn(const std::vector<Paragraph>& paragraphs, float width, float shrink) {
  Column column;
  for (const Paragraph& paragraph : paragraphs) {
    TextStyle style = paragraph.style;
    style.size *= shrink;
    // The gap shrinks with the letters, and there is none above the first paragraph, where the
    // column still has no height.
    if (column.size.y > 0) column.size.y += paragraph.gap * style.size;
    const TextBlock block = LayOutText(*paragraph.font, paragraph.text, style, width);
    for (const PlacedGlyph& glyph : block.glyphs) {
      // The layout starts each paragraph at 0, so its glyphs move down by the height so far. That
      // height must grow only after this loop.
      column.letters.push_back({&*paragraph.font, style.size, {glyph.code, glyph.pen + Vec2(0, column.size.y)}});
    }
    // The width is that of the widest word, not of the lines, which FitColumn needs to notice a
    // broken word.
    column.size = {std::max(column.size.x, WidestWord(paragraph, style)), column.size.y + block.size.y};
  }
  return column;
}

Column FitColumn(const Data& layer, Vec2 room, bool shrinks) {
  const std::vector<Paragraph> paragraphs = ReadParagraphs(layer);
  // Without shrinking, the limit is 1 and the second try, at 0.97, already ends the loop.
  for (float shrink = 1; shrink >= (shrinks ? kSmallestShrink : 1); shrink *= kShrinkStep) {
    Column column = SetColumn(paragraphs, room.x, shrink);
    if (column.size.x <= room.x && column.size.y <= room.y) return column;
  }
  layer["text"].Fail("the text does not fit its box");
}

void Stamp(Plane& plane, const Letter& letter, Vec2 pen, float pixelsPerUnit) {
  // The fraction across goes to the rasterizer, which keeps the spacing even, while lines snap to
  // whole rows: a pen at (10.3, 20.6) gives pixel (10, 21) and a fraction of 0.3.
  const glm::ivec2 pixel(std::floor(pen.x), std::round(pen.y));
  const GlyphImage image = letter.font->Rasterize(letter.glyph.code, letter.size * pixelsPerUnit, glm::fract(pen.x));
  const glm::ivec2 corner = pixel + image.offset;
  const PixelArea area = plane.Area().Within({corner, corner + image.size});
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      // Adds up where glyphs overlap, so touching edges leave no gap, and stops at 1.
      plane.At(x, y) = Clamp01(plane.At(x, y) + static_cast<float>(image.At(x - corner.x, y - corner.y)) / 255);
    }
  }
}

}  // namespace

LayerSource TextSource(const Data& layer, const Placement& placement) {
  const Vec4 box = Decode<Vec4>(layer.At("box"));
  const Vec2 room(box.z, box.w);
  const bool fits = DecodeOr(layer, "fit", false);
  const Column column = FitColumn(layer, room, fits);
  // A fitted text is centred from top to bottom: a column 6 high in a box of 10 starts 2 down.
  // Otherwise it starts at the top.
  const Vec2 corner(box.x, box.y + (fits ? (room.y - column.size.y) / 2 : 0));

  // Accents and descenders reach beyond their lines.
  float overhang = 0;
  for (const Letter& letter : column.letters) overhang = std::max(overhang, letter.size / 2);
  const Vec2 min = corner - overhang;
  const Vec2 max = corner + Vec2(room.x, column.size.y) + overhang;

  // The letters are set upright and then turned as a whole. Their pixels are the picture's own if they are not.
  const Placement upright{placement.pictureSize, 0, placement.origin, placement.pixelsPerUnit};
  // Shared, because `fill` is copied when filters wrap it and each copy would otherwise carry the
  // whole plane.
  const auto ink = std::make_shared<Plane>(upright.Around(min, max));
  for (const Letter& letter : column.letters) {
    Stamp(*ink, letter, upright.ToPixel(corner + letter.glyph.pen), placement.pixelsPerUnit);
  }
  LayerSource source =
      EndlessSource([=](Vec2 pixel) { return ink->Sample(upright.ToPixel(placement.ToLocal(pixel))); });
  // The turned box, unlike the plane's own: it tells where in the picture the letters can show.
  source.reach = placement.Around(min, max);
  return source;
}

}  // namespace kessfall::bake
