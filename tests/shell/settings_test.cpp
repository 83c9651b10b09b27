/*
 * Checks that settings get from the screen into storage and from there to the parts that obey
 * them. Most tests either tap through the menu or write Preferences directly, then call
 * UpdateSettings, load a level or restart. A restart is what shows that a value was really stored,
 * since the new run has only the files to go by. The tests of the touch buttons also cover layouts
 * that are damaged, incomplete or old.
 */
#include "shell/settings/settings.h"

#include <fstream>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/lens_flare.h"
#include "platform/render/screen.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "platform/ui/widget.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/view/motion_blur.h"
#include "shell/sound/music_player.h"
#include "support/menu_test.h"

namespace kessfall {
namespace {

class SettingsScreen : public MenuTest {
 protected:
  /// Taps a slider at a share of its length.
  void Slide(std::string_view name, float share) {
    // The tap lands halfway up the track, at the given share of its width.
    drive::TapAt(*driver, FindObject(name)->Find("Track")->GetComponent<Widget>()->ScreenRect().At({share, 0.5f}));
  }
  static Vec2 PlaceOf(std::string_view name) { return FindObject(name)->GetComponent<Widget>()->ScreenPosition(); }
};

TEST_F(SettingsScreen, ReadsStoredValuesByTheirRangesAndSteps) {
  Do("menu");
  EXPECT_EQ(Preferences::GetInt("showHUD"), 1);
  EXPECT_EQ(Preferences::GetFloat("touchSensitivity"), 2);

  // Quality has steps of a quarter and a value halfway goes down: 0.375 is 1.5 steps and gives
  // level 1, while 0.376 gives 2. The frame limit does the same, so 1.5 means 30 and 1.6 means 60.
  // A quality of 7 is out of range and gives level 2, not the highest.
  const std::tuple<float, int, float, int> steps[] = {
      {0.125f, 0, 1.5f, 30}, {0.375f, 1, 1.6f, 60}, {0.376f, 2, 2.5f, 60}, {0.9f, 4, 2.6f, 90}, {7, 2, 0, 30}};
  for (const auto& [quality, level, limit, frames] : steps) {
    Preferences::SetFloat("textureQuality", quality);
    Preferences::SetFloat("fpsLimit", limit);
    Settings::instance->UpdateSettings();
    EXPECT_EQ(Screen::Settings().quality, level) << quality;
    EXPECT_EQ(Screen::Settings().frameLimit, frames) << limit;
    // Applying a value must not write the rounded one back.
    EXPECT_EQ(Preferences::GetFloat("textureQuality"), quality);
  }

  // The value 2 is neither off nor on, and leaves smoothing off.
  Preferences::SetInt("antiAlias", 2);
  Settings::instance->UpdateSettings();
  EXPECT_EQ(Screen::Settings().samples, 0);
}

TEST_F(SettingsScreen, EveryChoiceSurvivesARestartAndReachesTheLevel) {
  Do("menu");
  // An empty file will do, as the scan is checked by name only.
  Storage::Write("radioMusic/song.ogg", "");
  Tap({"OpenSettings", "antiAlias", "camEffects", "roomLights"});
  Slide("screenGamma", 1.5f / 3.5f);
  Slide("screenResolution", 1 / 3.0f);
  Tap({"SoundTab", "userTrackMode", "ScanTracks"});
  EXPECT_THAT(Settings::instance->userTracksPath, testing::ElementsAre("song.ogg"));
  Slide("soundVolume", 0.5f);
  Slide("musicVolume", 0.25f);
  EXPECT_FLOAT_EQ(Settings::instance->music->volume, 0.25f);
  Tap({"GameTab", "showHUD", "showFPS", "ControlsTab"});
  Slide("touchSensitivity", 0.4f);

  // From here on the values can only come from the stored file.
  Restart();
  Do("new abc");
  Do("wait 3");
  EXPECT_EQ(Screen::Settings().samples, 0);
  EXPECT_FLOAT_EQ(Screen::Settings().resolutionScale, 0.5f);
  EXPECT_FLOAT_EQ(Camera::Main()->effects.brightness, 2);
  EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.5f);
  EXPECT_FLOAT_EQ(FindComponent<Ambience>()->aud->volume, 0.25f);
  EXPECT_FLOAT_EQ(FindComponent<FirstPersonController>()->m_MouseLook.YSensitivity, 10);
  EXPECT_TRUE(Settings::instance->high_fps && !FindComponent<MotionBlur>()->IsEnabled());
  EXPECT_FALSE(Settings::instance->userTrackMode->IsOn());
  EXPECT_FALSE(FindObject("Gauge") || FindObject("FPSCounter"));
  const auto flares = FindComponents<LensFlare>(Inactive::kInclude);
  // The list must not be empty, or none_of would pass without a flare to look at. Inactive ones
  // are included because rooms may be switched off.
  EXPECT_TRUE(!flares.empty() && std::ranges::none_of(flares, [](const auto& flare) { return flare->IsEnabled(); }));

  // The level may have made an ItemsStatus already, and a second one must not be added.
  if (!ItemsStatus::instance) CreateObject("Equipment")->AddComponent<ItemsStatus>();
  ItemsStatus::instance->s1 = 4;
  Settings::instance->UpdateSettings();
  driver->Frame();
  // With the same stored gamma the picture is now twice as bright as the 2 above, so the item
  // works on top of the setting.
  EXPECT_FLOAT_EQ(Camera::Main()->effects.brightness, 4);
}

TEST_F(SettingsScreen, StartsWithDefaultsAfterItsFileWasDamaged) {
  // The running game is let go before its file is overwritten, and the next one then starts from
  // half a line of JSON.
  driver.reset();
  std::ofstream(dataFolder.Path() / Preferences::kFile) << "{\"soundVol";
  Restart();
  Do("menu");
  EXPECT_EQ(Settings::instance->soundVolume->Value(), 1);
}

TEST_F(SettingsScreen, ChangesTheLanguageForGood) {
  Do("menu");
  Tap({"OpenSettings", "GameTab", "Language", "Spanish"});
  // Loading the menu again shows the new language without a restart; the restart below shows that
  // it was stored.
  Do("menu");
  EXPECT_EQ(Sight("NewGame")["text"], "Nueva partida");
  Restart();
  Do("wait 0.1");
  EXPECT_EQ(Sight("Play")["text"], "Jugar");
}

TEST_F(SettingsScreen, MovesScalesAndResetsTheButtonsThatThenPlay) {
  Do("menu");
  Tap({"OpenSettings", "ControlsTab", "EditLayout"});
  const Vec2 crouch = PlaceOf("CrouchButton");
  drive::DragBetween(*driver, crouch, {700, 200});
  Slide("ButtonSize", 0.9f);
  // The reset has to undo both the move and the size of the crouch button, which the level checks
  // later.
  Tap({"ResetButton"});

  const Vec2 blink = PlaceOf("BlinkButton");
  const float storedX = Preferences::GetFloat("BlinkButton_x");
  // The finger takes hold 20 to the right of the middle and keeps that distance, so letting go at
  // 820 leaves the button at 800.
  Do("touch 0 down {} {}", blink.x + 20, blink.y);
  Do("touch 0 move 820 300");
  EXPECT_EQ(Preferences::GetFloat("BlinkButton_x"), storedX) << "stored before the drag had ended";
  Do("touch 0 up 820 300");
  // The slider acts on the button touched last, here blink, and this share makes it 1.1 times its
  // size.
  Slide("ButtonSize", 0.25f);

  Do("new abc");
  EXPECT_LT(glm::distance(PlaceOf("BlinkButton"), Vec2(800, 300)), 0.01f);
  EXPECT_EQ(PlaceOf("CrouchButton"), crouch);
  EXPECT_FLOAT_EQ(FindObject("BlinkButton")->GetComponent<Widget>()->scale.y, 1.1f);
  EXPECT_EQ(FindObject("CrouchButton")->GetComponent<Widget>()->scale, Vec2(1));

  // Three fingers at once: walking, turning and blinking.
  const float yaw = Camera::Main()->Owner().EulerAngles().y;
  // Finger 0 goes up by 100 to walk and finger 1 goes across by 100 to turn. Finger 2 presses
  // blink at its new place, which holds Space.
  for (const char* touch : {"0 down 200 200", "1 down 600 500", "0 move 200 300", "1 move 700 500", "2 down 800 300"}) {
    Do("touch {}", touch);
  }
  EXPECT_TRUE(Input::KeyHeld(Key::kSpace));
  EXPECT_EQ(Input::GetAxis(Axis::kVertical), 1);
  EXPECT_GT(std::abs(Camera::Main()->Owner().EulerAngles().y - yaw), 5);
}

TEST_F(SettingsScreen, AButtonKeepsItsDesignedSizeWhereTheFileLostOrBentIt) {
  driver.reset();
  // Scales of zero and a million are refused, and so is a word in place of a number. Each axis is
  // judged alone: crouch keeps its 1.5 across and gets 1 for its height.
  std::ofstream(dataFolder.Path() / Preferences::kFile) << R"({"PauseButton_x": -60.0, "CrouchButton_x": -88.0,
      "SprintButton_x": -276.0, "SprintButton_scale_x": 0.0, "SprintButton_scale_y": 1e6,
      "CrouchButton_scale_x": 1.5, "CrouchButton_scale_y": "big"})";
  Restart();
  Do("new abc");
  const auto scale = [](std::string_view name) { return FindObject(name)->GetComponent<Widget>()->scale; };
  EXPECT_EQ(scale("PauseButton"), Vec2(1));
  EXPECT_EQ(scale("SprintButton"), Vec2(1));
  EXPECT_EQ(scale("CrouchButton"), Vec2(1.5f, 1));
  // Only x was in the file, so y is the designed one.
  EXPECT_EQ(FindObject("PauseButton")->GetComponent<Widget>()->position, Vec2(-60, -68));
}

TEST_F(SettingsScreen, ForgetsABlinkButtonFromBeforeTheCrouchButton) {
  // There is no stored place for the crouch button here, which marks the layout as an old one.
  Preferences::SetFloat("BlinkButton_x", 5);
  Do("menu");
  EXPECT_FALSE(Preferences::HasKey("BlinkButton_x"));
}

}  // namespace
}  // namespace kessfall
