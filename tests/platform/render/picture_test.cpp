/*
 * Draws tiny scenes to a 64 by 64 offscreen display and judges them by a few pixels and by the
 * number of draw calls. Picture draws a frame, reads it back and refreshes counts, so a check on
 * counts concerns the latest Picture, Middle or ExpectFlag call. Without fog or ambient light,
 * glowing materials show by themselves and matt ones stay black until a lamp or light map reaches
 * them. The red and green flag shows whether something is upright and in plain view.
 */
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/light_dimmer.h"
#include "platform/render/light_falloff.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quads.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr int kSide = 64;
constexpr int kMiddle = kSide / 2;
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

/// A square of side 2 whose front faces -z.
Mesh Square(const std::string& material, const std::string& lightMap = "") {
  Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}, .subMeshes = {{material, 0, 6}}, .lightMap = lightMap};
  AppendQuad(mesh.vertices, Vec3(0), kRight, kUp);
  // The bounds are gathered from the vertices here, so code that moves the vertices afterwards has
  // to change the bounds as well.
  for (Vertex& vertex : mesh.vertices) {
    vertex.normal = -kForward;
    mesh.bounds.Include(vertex.position);
  }
  return mesh;
}

/// Which channel a pixel is bright in, if in just one.
std::string Hue(const Pixel& pixel) {
  if (pixel.r > 150 && pixel.g < 90) return "red";
  if (pixel.g > 150 && pixel.r < 90) return "green";
  // Black has to match exactly, so even a faint remnant comes out as "other".
  return pixel == Pixel(0, 0, 0, 255) ? "black" : "other";
}

/// A camera at the origin that looks along +z, with no fog and no ambient light.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Content::Add("redOverGreen",
                 Texture{.width = 1, .height = 4, .repeats = false, .pixels = {kRed, kRed, kGreen, kGreen}});
    Content::Add("matt", Material());
    Content::Add("lit", Material{.glow = 1});
    Content::Add("flag", Material{.texture = Content::Get<Texture>("redOverGreen"), .glow = 1});
    for (const char* material : {"matt", "lit", "flag"}) Content::Add(material, Square(material));
    Spawn("Air", "Atmosphere: {fog: false, ambient: '#000000'}");
  }

  Texture Picture() {
    counts = display.Draw();
    return display.ReadPixels();
  }
  Pixel Middle() { return Picture().At(kMiddle, kMiddle); }
  void ExpectFlag() {
    const Texture picture = Picture();
    EXPECT_EQ(Hue(picture.At(kMiddle, kMiddle - 8)), "red");
    EXPECT_EQ(Hue(picture.At(kMiddle, kMiddle + 8)), "green");
  }

  Display display{{.size = glm::ivec2(kSide), .offscreen = true}};
  DrawCounts counts;
  Ref<Camera> camera = Spawn("Eye", "Camera: {effects: {vignette: 0}}")->GetComponent<Camera>();
};

TEST_F(PictureTest, ShowsFrontsTheRightWayRoundAtEverySetting) {
  // The flag spans x -0.1 to 1.9, so the samples right of the middle hit it and the one on the
  // left stays black. A picture mirrored sideways would fail.
  const auto flag = Spawn("Flag", "{position: [0.9, 0, 4], MeshRenderer: {mesh: flag}}");
  for (const ScreenSettings& settings : {ScreenSettings(), {.samples = 0}, {.quality = 0, .resolutionScale = 0.75f}}) {
    Screen::Settings() = settings;
    const Texture picture = Picture();
    EXPECT_EQ(Hue(picture.At(kMiddle + 8, kMiddle - 8)), "red");
    EXPECT_EQ(Hue(picture.At(kMiddle + 8, kMiddle + 8)), "green");
    EXPECT_EQ(Hue(picture.At(kMiddle - 8, kMiddle - 8)), "black");
  }

  // A negative x scale reverses the winding of the triangles, and the front still has to be the
  // side that shows. Turned by 180 degrees, the flag shows its back, which is not drawn.
  flag->SetLocalPose({0, 0, 4}, Quat(), {-1, 1, 1});
  ExpectFlag();
  flag->SetLocalPose({0, 0, 4}, Yaw(180), Vec3(1));
  EXPECT_EQ(Hue(Middle()), "black");
  EXPECT_THAT(Screen::CapturePng(), testing::StartsWith("\x89PNG"));
}

TEST_F(PictureTest, ADynamicLightMatchesItsBakedTwinAndBothObeyTheDimmer) {
  const Vec3 lamp(1.5f, 0, 2);
  const Vec3 toLamp = lamp - Vec3(0, 0, 4);
  const Vec3 heading = Yaw(-15) * kForward;
  // Works out the light at the wall's middle by hand. The lamp is 2.5 away, its light arrives at a
  // cosine of 2 / 2.5 = 0.8, and the middle lies 36.9 - 15 = 21.9 degrees off the lamp's axis.
  const float light = 1.5f * LightFalloff(glm::length(toLamp), 4) * -Normalized(toLamp).z *
                      SpotFalloff(glm::dot(-Normalized(toLamp), heading), 70);
  // Light maps hold light divided by kLightMapRange, as an encoded colour. Adding 0.5 makes the
  // cast round to the nearest byte.
  const auto texel = static_cast<uint8_t>(Color::FromLinear(Vec4(light / kLightMapRange)).r * 255 + 0.5f);
  Content::Add("baked", Texture{.width = 1, .height = 1, .pixels = {Pixel(texel)}});
  Content::Add("unbaked", Texture{.width = 1, .height = 1, .pixels = {Pixel(0)}});
  Content::Add("wall", Square("matt", "baked"));
  const auto room = Spawn("Room", R"(
    LightDimmer: {}
    children:
      Wall: {position: [0, 0, 4], MeshRenderer: {mesh: wall}}
      Lamp: {position: [1.5, 0, 2], rotation: -15, Light: {intensity: 1.5, range: 4, spotAngle: 70}})");
  const auto dimmer = room->GetComponent<LightDimmer>();
  const auto dimmedTo = [&](float level) {
    dimmer->level = level;
    const Texture picture = Picture();
    // The centre of the picture falls between pixels 31 and 32, so one on each side is averaged. A
    // single texel lights the whole wall evenly, so the lamp can be compared with it at the middle
    // alone.
    return (picture.At(kMiddle, kMiddle).r + picture.At(kMiddle - 1, kMiddle - 1).r) / 2;
  };

  const int baked = dimmedTo(1);
  const int halfBaked = dimmedTo(0.5f);
  EXPECT_THAT(halfBaked, AllOf(Gt(60), Lt(baked - 20)));
  EXPECT_EQ(dimmedTo(0), 0);

  // With a black light map the lamp adds nothing until it is made dynamic. Then it has to match
  // the baked readings at full and at half level.
  room->GetComponentInChildren<MeshRenderer>()->mesh = Content::Add("darkWall", Square("matt", "unbaked"));
  EXPECT_EQ(dimmedTo(1), 0);
  room->GetComponentInChildren<Light>()->dynamic = true;
  EXPECT_NEAR(dimmedTo(1), baked, 3);
  EXPECT_NEAR(dimmedTo(0.5f), halfBaked, 3);
}

TEST_F(PictureTest, WallsAndDoorsSpareDrawingWhatTheyHideAndNothingElse) {
  Content::Add("unbaked", Texture{.width = 1, .height = 1, .pixels = {Pixel(0)}});
  Content::Add("wall", Square("matt", "unbaked"));
  Content::Add("nextRoom", Square("flag", "unbaked"));
  // At z 2 the two walls cover x -4 to 0 and 0 to 4 and close the view, so NextRoom and Figure
  // cost no draw call.
  Spawn("Left", "{position: [-2, 0, 2], scale: 2, MeshRenderer: {mesh: wall}}");
  const auto right = Spawn("Right", "{position: [2, 0, 2], scale: [-2, 2, 2], MeshRenderer: {mesh: wall}}");
  Spawn("NextRoom", "{position: [0, 0, 8], scale: 5, MeshRenderer: {mesh: nextRoom}}");
  Spawn("Figure", "{position: [-3, 0, 6], MeshRenderer: {mesh: lit}}");
  Picture();
  EXPECT_EQ(counts.drawCalls, 2);

  // Opens a gap from x 0 to 0.15. NextRoom shows through it and makes the third call, while Figure
  // is still behind Left.
  right->SetPosition({2.15f, 0, 2});
  ExpectFlag();
  EXPECT_EQ(counts.drawCalls, 3);
  // Closes the gap from further back: Door takes the place of NextRoom among the three calls.
  const auto door = Spawn("Door", "{position: [0, 0, 4], scale: 3, MeshRenderer: {mesh: matt}}");
  EXPECT_EQ(Hue(Middle()), "black");
  EXPECT_EQ(counts.drawCalls, 3) << "a mesh without a light map hides things too";
  // Turned so that all of it that is in view lies nearer than the near clip.
  camera->nearClip = 4.5f;
  door->SetLocalPose({0, 0, 3}, Yaw(26.6f), Vec3(10));
  ExpectFlag();  // what the near clip cuts away hides nothing
  camera->nearClip = Camera().nearClip;
  door->SetActive(false);

  // Right now turns its back to the camera. A back is not drawn, so NextRoom has to show in the
  // upper right corner, and treating the wall as cover would leave a hole there.
  right->SetLocalPose({2, 0, 2}, Yaw(180), Vec3(2));
  EXPECT_EQ(Hue(Picture().At(kSide - 2, 2)), "red") << "a wall seen from behind hides nothing";
}

TEST_F(PictureTest, ADoorOfSmallPanelsHidesWhatLiesBehindIt) {
  Content::Add("unbaked", Texture{.width = 1, .height = 1, .pixels = {Pixel(0)}});
  Content::Add("wall", Square("matt", "unbaked"));
  Content::Add("nextRoom", Square("flag", "unbaked"));
  // A doorway from -0.8 to 0.8, shut by panels whose triangles are 0.2 square metres.
  Spawn("Left", "{position: [-3.8, 0, 4], scale: 3, MeshRenderer: {mesh: wall}}");
  Spawn("Right", "{position: [3.8, 0, 4], scale: [-3, 3, 3], MeshRenderer: {mesh: wall}}");
  Mesh panel = Square("matt");
  // Makes panels 0.4 wide and 1 high. Four columns by six rows then fill x -0.8 to 0.8 and y -3 to
  // 3 without a gap, the same height as the walls beside them.
  for (Vertex& vertex : panel.vertices) vertex.position *= Vec3(0.2f, 0.5f, 1);
  panel.bounds = {panel.bounds.min * Vec3(0.2f, 0.5f, 1), panel.bounds.max * Vec3(0.2f, 0.5f, 1)};
  Content::Add("panel", std::move(panel));
  std::vector<Ref<GameObject>> panels;
  for (const float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
    for (const float y : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) {
      panels.push_back(Spawn("Panel", fmt::format("{{position: [{}, {}, 4], MeshRenderer: {{mesh: panel}}}}", x, y)));
    }
  }
  Spawn("NextRoom", "{position: [0, 0, 8], scale: 5, MeshRenderer: {mesh: nextRoom}}");
  EXPECT_EQ(Hue(Middle()), "black");
  EXPECT_EQ(counts.drawCalls, 2 + 24);

  panels[8]->SetActive(false);  // one at x -0.2, below the middle
  const Texture picture = Picture();
  // The outer loop runs over x, so index 8 is the third panel of the second column, at x -0.4 to 0
  // and y -1 to 0. Its call goes and that of NextRoom comes in.
  EXPECT_EQ(counts.drawCalls, 2 + 23 + 1);
  EXPECT_EQ(Hue(picture.At(kMiddle - 2, kMiddle + 6)), "green");
  EXPECT_EQ(Hue(picture.At(kMiddle, kMiddle - 8)), "black");
}

TEST_F(PictureTest, FogFadesThingsOutAndThenSparesDrawingThem) {
  const auto wall = Spawn("Wall", "{position: [0, 0, 10], MeshRenderer: {mesh: lit}}");
  const int clear = Middle().r;
  Spawn("Mist", "Atmosphere: {ambient: '#000000'}");
  EXPECT_THAT(Middle().r, AllOf(Gt(clear / 3), Lt(clear * 3 / 4)));

  wall->SetPosition({0, 0, 16});
  EXPECT_EQ(Hue(Middle()), "black");
  EXPECT_EQ(counts.drawCalls, 0);
  // Fog saves the draw call, but the wall still counts as visible.
  EXPECT_TRUE(wall->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(PictureTest, SaturationGreysThePictureByHowBrightEachColourLooksAndTintFiltersIt) {
  Spawn("Flag", "{position: [0, 0, 3], MeshRenderer: {mesh: flag}}");
  camera->effects.saturation = 0;
  Texture picture = Picture();
  const Pixel red = picture.At(kMiddle, kMiddle - 8);
  const Pixel green = picture.At(kMiddle, kMiddle + 8);
  for (const Pixel& grey : {red, green}) {
    EXPECT_NEAR(grey.r, grey.g, 1);
    EXPECT_NEAR(grey.b, grey.g, 1);
  }
  // A plain average of the channels would turn both halves the same grey, so the gap proves that
  // green weighs more than red.
  EXPECT_THAT(red.r, AllOf(Gt(40), Lt(green.r - 20)));

  camera->effects.saturation = 1;
  camera->effects.tint = Color::Bytes(255, 0, 0);
  picture = Picture();
  EXPECT_EQ(Hue(picture.At(kMiddle, kMiddle - 8)), "red");
  EXPECT_EQ(Hue(picture.At(kMiddle, kMiddle + 8)), "black");
}

TEST_F(PictureTest, AMonitorKeepsItsPictureUntilItsCameraRendersAgain) {
  const auto flag = Spawn("Flag", "{position: [100, 0, 1.5], MeshRenderer: {mesh: flag}}");
  // Being disabled, this camera renders just when Render is called. The flag is far outside the
  // main camera's view, so it can be seen through the monitor alone.
  const auto security =
      Spawn("Security", "{position: [100, 0, 0], Camera: {enabled: false, output: texture}}")->GetComponent<Camera>();
  Spawn("Monitor", "{position: [0, 0, 3], MeshRenderer: {mesh: lit}}")->GetComponent<MeshRenderer>()->texture =
      security->Picture();
  EXPECT_EQ(Hue(Middle()), "black");

  security->Render();
  ExpectFlag();
  flag->SetActive(false);
  ExpectFlag();
  security->Render();
  EXPECT_EQ(Hue(Middle()), "black");
}

TEST_F(PictureTest, BlurFadesAllTheWayAndIgnoresAStaleFrame) {
  const auto wall = Spawn("Wall", "{position: [0, 0, 3], MeshRenderer: {mesh: lit}}");
  camera->effects.blur = 0.9f;
  const int lit = Middle().r;
  wall->SetActive(false);
  Frames(1);
  // The new frame is black, so what is left is 0.9 of the one before.
  EXPECT_NEAR(Middle().r, lit * 0.9f, 2);
  // 0.9 to the power of 70 is about 0.0006, so nothing should remain. Rounding to whole bytes at
  // each step could get stuck, since 0.9 * 4 = 3.6 rounds back to 4, and the limit of 2 would
  // catch that.
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    display.Draw();
  }
  EXPECT_LE(Middle().r, 2);

  wall->SetActive(true);
  // One of these two frames goes by undrawn, so the stored picture is out of date. Blending with
  // it would leave the wall at about a tenth of its brightness.
  Frames(2);
  EXPECT_NEAR(Middle().r, lit, 1);
}

TEST_F(PictureTest, AHaloShowsUnlessAColliderHidesItsLamp) {
  Spawn("Lamp", "{position: [0, 0, 6], LensFlare: {}}");
  EXPECT_GT(Middle().r, 100);
  // Has a collider and no renderer, so nothing that is drawn could be what hides the halo.
  Spawn("Door", "{position: [0, 0, 3], BoxCollider: {}}");
  EXPECT_EQ(Hue(Middle()), "black");
}

TEST_F(PictureTest, TheOverlayIsUntouchedByEffectsAndAPanelStandsInTheWorld) {
  Spawn("Panel", R"(
    position: [0, 0, 5]
    Canvas: {panel: [800, 800]}
    children: {Flag: {Image: {texture: redOverGreen}}})");
  ExpectFlag();
  Spawn("Wall", "{position: [0, 0, 3], MeshRenderer: {mesh: matt}}");
  EXPECT_EQ(Hue(Middle()), "black");

  // Blacks out the picture of the world. The overlay still has to show its exact colours, up to
  // the first and last rows.
  camera->effects.brightness = 0;
  Spawn("Overlay", "{Canvas: {}, children: {Flag: {Image: {texture: redOverGreen}}}}");
  display.Prepare();
  const Texture picture = Picture();
  EXPECT_EQ(picture.At(kMiddle, 0), kRed);
  EXPECT_EQ(picture.At(kMiddle, kSide - 1), kGreen);
}

}  // namespace
}  // namespace kessfall
