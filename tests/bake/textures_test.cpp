/*
 * Paints small textures from YAML definitions and checks their pixels. The helpers wrap layers
 * into a picture of 100 by 100 units, where a coordinate is also a pixel, so expected areas and
 * places can be worked out by hand. Painting is judged by coverage, by single pixels and by the
 * jumps between neighbouring lines, and faults by the message and line they report.
 */
#include "bake/textures/textures.h"

#include "bake/core/yaml.h"
#include "support/engine_test.h"

namespace kessfall::bake {
namespace {

using testing::HasSubstr;

class TexturesTest : public EngineTest {
 protected:
  /// Paints the definition `it` among those of `yaml`.
  static Texture PaintFile(const std::string& yaml) {
    // The definition has to be called "it", but it may use others from the same text as parts.
    Library library("material");
    library.AddAll(ParseYaml(yaml, "test.yaml"));
    return PaintTexture("it", TextureRecipe(library, "it"));
  }

  /// One unit is one pixel.
  static Texture Paint(const std::string& layers, bool repeats = true) {
    return PaintFile(fmt::format("it: {{size: 100, repeats: {}, layers: [{}]}}", repeats, layers));
  }

  /// In whole pixels.
  static float PaintedArea(const Texture& texture) {
    float area = 0;
    // A pixel that is half covered counts as 0.5, so edges that fall between pixels still add up
    // to the true area.
    for (const Pixel& pixel : texture.pixels) area += static_cast<float>(pixel.a) / 255;
    return area;
  }
};

TEST_F(TexturesTest, EndlessSourcesRepeatWithThePicture) {
  for (const std::string source : {"noise: [3, 7]", "cells: 5, show: edge", "cells: 4, show: shade", "stripes: [3, -2]",
                                   "tiles: [3, 4], shift: 0.5, show: shade, warp: [4, 3], blur: 2"}) {
    // A seam would show as a jump between the edges that is larger than any inside.
    const Texture texture = Paint(fmt::format("{{{}, ramp: ['#000000', '#ffffff']}}", source));
    // Entry i adds up the jumps between line i and the next one over all 100 pixels of the line.
    // Entry 99 compares the last line with the first, which is the seam.
    std::vector<int> across(100), down(100);
    for (int line = 0; line < 100; ++line) {
      for (int i = 0; i < 100; ++i) {
        across[line] += std::abs(texture.At(line, i).r - texture.At((line + 1) % 100, i).r);
        down[line] += std::abs(texture.At(i, line).r - texture.At(i, (line + 1) % 100).r);
      }
    }
    for (const auto& jumps : {across, down}) {
      // The seam is left out of the maximum that it is compared with.
      const int largestInside = *std::max_element(jumps.begin(), jumps.end() - 1);
      // A blank picture has no jumps at all and would otherwise pass as seamless.
      EXPECT_GT(largestInside, 0) << source;
      EXPECT_LE(jumps.back(), largestInside * 1.3) << source;
    }
  }
}

TEST_F(TexturesTest, ShapesCoverTheirTrueArea) {
  // The areas follow from plain geometry. The polygon is 60 by 40 less a notch of 30 * 40 / 2, so
  // 2400 - 600 = 1800. The masked square keeps x from 20 to 40 and, through the inverted levels, y
  // from 0 to 10, so 200. With the opacity, 20 * 40 is halved to 400. The circle at the corner
  // counts in full because the picture repeats.
  const std::pair<std::string, float> cases[] = {
      {"rect: [10.5, 10.25, 30, 20]", 600},
      {"rect: [0, 0, 15, 10], at: 50, scale: 2, rotate: 30", 600},
      {"circle: [50, 50, 20], stroke: 4", 2 * kPi * 20 * 4},
      {"ellipse: [50, 50, 30, 10]", kPi * 300},
      {"polygon: [[10, 10], [70, 10], [40, 30], [70, 50], [10, 50]]", 1800},
      {"line: [[10, 20], [90, 20]], stroke: 0.25", 20},
      {"rect: [0, 0, 5, 5], grid: [3, 2, 10, 10]", 150},
      {"rect: [0, 0, 40, 40], mask: [{rect: [20, 0, 80, 80]}, {rect: [0, 10, 80, 80], levels: [1, 0]}]", 200},
      {"layers: [{rect: [0, 0, 40, 40]}], opacity: 0.5, mask: {rect: [20, 0, 80, 80]}", 400},
      {"circle: [0, 0, 10]", kPi * 100},
  };
  for (const auto& [shape, area] : cases) {
    EXPECT_NEAR(PaintedArea(Paint(fmt::format("{{{}, color: '#ffffff'}}", shape))), area, area * 0.02f) << shape;
  }
  // Without repeating, just the quarter of the circle that lies inside the picture is left, 100 *
  // pi / 4.
  EXPECT_NEAR(PaintedArea(Paint("{circle: [0, 0, 10], color: '#ffffff'}", false)), kPi * 25, 2);
}

TEST_F(TexturesTest, APartTakesThePlaceAndColourOfItsUseAndLeavesNoFringe) {
  const Texture texture = PaintFile(R"(
    bar: {params: {length: required}, layers: [{rect: [0, -2, $length, 4]}]}
    it: {size: 100, layers: [{part: bar, with: {length: 30}, at: 50, rotate: 90, color: "#ff8000"}]})");
  // Turned by 90 degrees about (50, 50), the bar runs down from y 50 to 80 and is 4 wide.
  // Unturned, it would cover (75, 50) instead.
  EXPECT_EQ(texture.At(50, 75), Pixel(255, 128, 0, 255));
  // The clear pixel keeps the colour of the layer under an alpha of 0. If it were black, smoothing
  // between pixels would draw a dark rim around the shape.
  EXPECT_EQ(texture.At(75, 50), Pixel(255, 128, 0, 0));
}

TEST_F(TexturesTest, HeightIsLitFromAbove) {
  const Texture texture = Paint("{color: '#808080'}, {rect: [30, 30, 40, 40], soft: 4, height: 4}");
  // The flat top keeps the plain grey, 0x80 or 128. The soft edges form slopes near y 30 and y 70,
  // of which the upper must be brighter and the lower darker.
  EXPECT_EQ(texture.At(50, 50).r, 128);
  EXPECT_GT(texture.At(50, 32).r, 140);
  EXPECT_LT(texture.At(50, 67).r, 116);
}

TEST_F(TexturesTest, FittedTextShrinksIntoItsBox) {
  const Texture texture =
      Paint("{text: HEAVY ZONE CHECKPOINT, size: 60, box: [20, 30, 60, 30], fit: true, color: '#ffffff'}");
  // Shrinking the text to almost nothing would also keep it inside the box, so a least area is
  // asked for.
  EXPECT_GT(PaintedArea(texture), 150);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_TRUE(texture.At(x, y).a == 0 || (x >= 20 && x < 80 && y >= 30 && y < 60));
  }
}

TEST_F(TexturesTest, FaultsAreReportedWhereTheyWereWritten) {
  const std::pair<std::string, std::string> cases[] = {
      {"{noise: 4, octave: 2, shade: 1}", "takes no \"octave\""},
      {"{noise: 4, circle: [1, 1, 1], shade: 1}", "takes no \"circle\""},
      {"{shade: 1, mask: {noise: 4, color: '#ffffff'}}", "takes no \"color\""},
      {"{noise: 4}", "needs a color"},
      {"{noise: 4, levels: [1, 1], shade: 1}", "different levels"},
      {"{part: nothing}", "unknown material \"nothing\""},
      {"{part: it}", "a part of itself"},
      {"{text: Far too long for it, box: [0, 0, 20, 6], shade: 1}", "does not fit"},
      {"{text: A, font: gothic, box: [0, 0, 20, 6], shade: 1}", "gothic"},
  };
  for (const auto& [layer, message] : cases) {
    const std::string yaml = "it:\n  size: 8\n  layers: [" + layer + "]";
    EXPECT_THAT([&] { PaintFile(yaml); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test.yaml:3"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace kessfall::bake
