#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quads.h"
#include "platform/render/screen.h"
#include "player/player.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using testing::IsEmpty;

/// A lit square of side 2 whose front faces -z.
Asset<Mesh> Square(const std::string& name) {
  Content::Add(name, Material{.glow = 1});
  Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}, .subMeshes = {{name, 0, 6}}};
  AppendQuad(mesh.vertices, Vec3(0), kRight, kUp);
  for (Vertex& vertex : mesh.vertices) {
    vertex.normal = -kForward;
    mesh.bounds.Include(vertex.position);
  }
  return Content::Add(name, mesh);
}

/// A wall, and a monitor that shows what a camera far off sees of another, prepared before anything else is drawn, as
/// at launch.
class FirstRehearsalTest : public EngineTest {};

TEST_F(FirstRehearsalTest, TheFirstFrameDrawsOnlyWhatWasRehearsedBeforeIt) {
  Spawn("Air", "Atmosphere: {fog: false}");
  Spawn("Eye", "Camera: {}");
  const auto lens = Spawn("Lens", "{position: [100, 0, 0], Camera: {output: texture, textureSize: [48, 32]}}");
  Spawn("Wall", "{position: [100, 0, 4], MeshRenderer: {mesh: wall}}")->GetComponent<MeshRenderer>()->mesh =
      Square("wall");
  const auto screen = Spawn("Screen", "{position: [0, 0, 4], MeshRenderer: {}}")->GetComponent<MeshRenderer>();
  screen->mesh = Square("screen");
  screen->texture = lens->GetComponent<Camera>()->Picture();

  for (const ScreenSettings& settings : {ScreenSettings(), ScreenSettings{.samples = 0}}) {
    Screen::Settings() = settings;
    Display display({.size = glm::ivec2(64), .offscreen = true});
    display.WatchStates();
    display.Prepare();
    display.Draw();
    EXPECT_GT(display.ReadPixels().At(32, 32).r, 100) << "the monitor shows the wall";
    EXPECT_THAT(display.TakeNewStates().drawn, IsEmpty()) << settings.samples << " samples";
  }
}

/// Rooms that each drew in a state of their own, and one whose monitor shows a camera's picture; then the pocket
/// dimension, whose mist stands in for a sky; and last the mask dimension, under a sky, from which the console takes
/// the player nowhere else.
constexpr const char* kWays[] = {"teleport room2servers", "teleport room079", "teleport room049", "teleport 914",
                                 "teleport checkpoint2",  "teleport room106", "tele 900 2 0",     "tele -1400 2 -14"};

/// After the level has been prepared behind its loading screen, entering a room, going blurred and the rooms'
/// scattering their decals meet no way of drawing that a software driver would stop to compile for.
class RehearsalTest : public ScenarioTest, public testing::WithParamInterface<const char*> {};

TEST_P(RehearsalTest, PlayDrawsOnlyWhatTheLevelRehearsed) {
  std::ofstream(dataFolder.Path() / "settings.json") << GetParam();
  Restart({.render = glm::ivec2(160, 90)});
  Display& display = *driver->CurrentDisplay();
  display.WatchStates();
  const auto frame = [&] {
    display.Prepare();
    display.Draw();
  };
  for (int i = 0; i < 3; ++i) {  // the launcher's notice, and then its choices
    frame();
    driver->Frame();
  }
  const std::vector<std::string> menu = display.TakeNewStates().drawn;
  EXPECT_THAT(menu, testing::Not(IsEmpty())) << "watching saw nothing";

  Do("new NO");
  Do("console godmode on");
  Do("console notarget on");
  frame();
  EXPECT_THAT(display.TakeNewStates().drawn, IsEmpty()) << "where the level starts";
  const auto play = [&](const std::string& what) {
    for (int i = 0; i < 30; ++i) {
      driver->Frame();
      frame();
    }
    const NewStates states = display.TakeNewStates();
    EXPECT_THAT(states.drawn, IsEmpty()) << what;
    EXPECT_EQ(states.prepared, 0) << what;
  };
  for (const std::string way : kWays) {
    if (way == kWays[std::size(kWays) - 1]) {
      HoldBlur(0.8f);
      play("blurred");
      Do("wait 10");
      play("with the rooms' decals");
    }
    Do("console {}", way);
    play(way);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, RehearsalTest,
                         testing::Values("{}", R"({"textureQuality": 0.0, "antiAlias": 0, "roomLights": 0,
                                                   "camEffects": 0})"),
                         [](const auto& settings) { return settings.index == 0 ? "Default" : "Lowest"; });

}  // namespace
}  // namespace kessfall
