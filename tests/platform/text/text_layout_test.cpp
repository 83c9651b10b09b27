/*
 * Lays out text in a font of equal letter widths, so that line breaks and alignment can be worked
 * out in whole characters, and checks rasterizing and UTF-8 decoding on their own.
 */
#include "platform/text/text_layout.h"

#include "platform/text/utf8.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class TextLayoutTest : public EngineTest {
 protected:
  /// The lines of `text` in a column of `columns` characters, without their spaces and joined by "|".
  std::string Lines(std::string_view text, int columns) {
    const TextBlock block = LayOutText(*mono, text, style, columns * mono->Advance('m') * style.size);
    std::vector<std::string> lines(block.lines);
    for (const PlacedGlyph& glyph : block.glyphs) {
      // The pen's height divided by the height of a line, cut to a whole number, is the line's
      // index; at() throws if a glyph lies past the last line.
      lines.at(static_cast<size_t>(glyph.pen.y / (style.size * style.lineHeight))) += ToUtf8({&glyph.code, 1});
    }
    return fmt::to_string(fmt::join(lines, "|"));
  }

  Asset<Font> mono = Content::Get<Font>("mono");
  TextStyle style;
};

TEST_F(TextLayoutTest, BreaksLines) {
  EXPECT_EQ(Lines("one two three", 7), "onetwo|three");
  EXPECT_EQ(Lines("one   two", 4), "one|two");
  EXPECT_EQ(Lines("a\r\n\nb", 9), "a||b");
  EXPECT_EQ(Lines("a señalización", 5), "a|señal|izaci|ón");
  EXPECT_EQ(Lines("ab", 0), "a|b");
  style.wrap = false;
  style.capitals = true;
  EXPECT_EQ(Lines("¿qué año?", 2), "¿QUÉAÑO?");
}

TEST_F(TextLayoutTest, AlignsAWrappedLineWithoutItsTrailingSpace) {
  style.align = TextAlign::kRight;
  const float letter = mono->Advance('m') * style.size;
  const TextBlock block = LayOutText(*mono, "ab cde", style, 4 * letter);
  // The column is 4 letters wide and "ab" takes 2, so it starts at 2; with its trailing space
  // counted it would start at 1. Spaces have no glyph, which makes index 2 the c.
  EXPECT_NEAR(block.glyphs[0].pen.x, 2 * letter, 0.01);
  EXPECT_NEAR(block.glyphs[2].pen.x, letter, 0.01);
}

TEST_F(TextLayoutTest, ACapitalStandsOnTheBaseline) {
  const GlyphImage image = mono->Rasterize('H', 100);
  EXPECT_EQ(image.offset.y + image.size.y, 0);
  EXPECT_NEAR(image.size.y, mono->CapHeight() * 100, 1);
  EXPECT_THAT(image.coverage, testing::Contains(255));
}

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(FromUtf8("añ€𝄞"), U"añ€𝄞");
  EXPECT_EQ(ToUtf8(U"añ€𝄞"), "añ€𝄞");
  // A lead byte without its follower becomes one mark and leaves the bracket after it intact,
  // while the overlong pair gives a mark for each byte.
  EXPECT_EQ(FromUtf8("\xc3(\xc0\xaf\xe2"), U"\ufffd(\ufffd\ufffd\ufffd");
}

}  // namespace
}  // namespace kessfall
