/*
 * Bakes tiny scenes and checks single pixels of the result for framing, shadow, tint, fog and
 * fade. Take does the shared work: it parses the parts and the camera as one YAML document, reads
 * the subject first because the lens is made from its mesh, and exposes the pair at kSize by
 * kSize. The materials that the texts name are registered by the fixture.
 */
#include "bake/core/yaml.h"
#include "bake/pictures/exposure.h"
#include "support/engine_test.h"

namespace kessfall::bake::pictures {
namespace {

constexpr int kSize = 32;

class PicturesTest : public EngineTest {
 protected:
  PicturesTest() {
    Content::Add("plain", Material{});
    Content::Add("tinted", Material{.color = Color{1, 0, 0, 0.5f}, .blend = Blend::kAlpha});
  }

  static Texture Take(const std::string& parts, const std::string& camera, Look look) {
    const Data picture = ParseYaml("{parts: [{material: plain, parts: [" + parts + "]}], camera: " + camera + "}", "");
    const Subject subject = ReadSubject(picture, Props(Library("prop"), {}));
    look.size = Vec2(kSize);
    return Expose(subject, ReadLens(picture["camera"], 1, subject.mesh), look);
  }
};

TEST_F(PicturesTest, AFittedSubjectFillsItsShareTheRightWayRound) {
  // The plates touch corner to corner and together span 38 to 42 by 4 to 8. Half of 32 pixels is
  // 16, so this square covers pixels 8 to 23 each way, and two of its quarters stay empty.
  const Texture picture = Take(R"({plate: 2, at: [41, 7, 3]}, {plate: 2, at: [39, 5, 3], color: "#0000ff"})",
                               "{fill: 0.5}", {.ambient = kWhite});
  // From the front, +x is on the left.
  EXPECT_GT(picture.At(8, 8).r, 200);
  EXPECT_EQ(picture.At(23, 23).r, 0);
  for (const int inside : {8, 23}) EXPECT_EQ(picture.At(inside, inside).a, 255);
  for (const int outside : {7, 24}) EXPECT_EQ(picture.At(outside, outside).a, 0);
  EXPECT_EQ(picture.At(20, 11).a, 0);
}

TEST_F(PicturesTest, SolidsCastShadowsAndGlassOnlyTints) {
  const Look look{.suns = {{.turn = Yaw(135), .softness = 0}}, .ambient = kBlack};
  const auto middle = [&](const std::string& extra) {
    return Take("{plate: 9}, " + extra, "{at: [0, 0, 9], look: 0}", look).At(kSize / 2, kSize / 2);
  };
  const Pixel lit = middle("");
  EXPECT_GT(lit.g, 150);
  // The box lies between the middle of the plate and the sun but beside the line of view, so only
  // its shadow can reach this pixel.
  EXPECT_EQ(middle("{box: 1, at: [-2, 0, 2]}"), Pixel(0, 0, 0, 255));
  EXPECT_EQ(middle("{box: 1, at: [-2, 0, 2], material: tinted}"), lit);
  const Pixel tinted = middle("{plate: 2, at: [0, 0, 2], material: tinted}");
  EXPECT_NEAR(tinted.r, lit.r, 2);
  EXPECT_THAT(tinted.g, testing::AllOf(testing::Gt(50), testing::Lt(lit.g - 30)));
}

TEST_F(PicturesTest, FogAndTheFadeEndInTheirColours) {
  const Look look{.ambient = kWhite, .fog = Fog{.end = 4}, .background = Color{0, 1, 0, 1}, .fade = 0.5f};
  // The plate is 5 away and the fog ends at 4, so none of its white may remain in the middle.
  const Texture picture = Take("{plate: 50}", "{at: [0, 0, 5], look: 0}", look);
  EXPECT_EQ(picture.At(kSize / 2, kSize / 2), Pixel(0, 0, 0, 255));
  EXPECT_EQ(picture.At(0, 0), Pixel(0, 255, 0, 255));
}

}  // namespace
}  // namespace kessfall::bake::pictures
