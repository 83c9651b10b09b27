/*
 * Checks options that act one at a time, on a SingleOptions added to the scene by the test. The
 * first test feeds text to its resolution fields, the second changes the brightness within a
 * level. Both compare the effect with what Screen, Preferences or Settings hold.
 */
#include "shell/settings/single_options.h"

#include "platform/render/screen.h"
#include "platform/storage/preferences.h"
#include "player/view/screen_brightness.h"
#include "shell/settings/settings.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using Options = ScenarioTest;

TEST_F(Options, AResolutionMustBeTwoWholeNumbers) {
  Do("menu");
  const auto options = CreateObject("options")->AddComponent<SingleOptions>();
  const auto fields = FindComponents<InputField>(Inactive::kInclude);
  // Any two input fields of the menu serve here, even hidden ones; `at` throws if there are fewer.
  options->width = fields.at(0);
  options->height = fields.at(1);
  const auto scaleFor = [&](const char* width, const char* height) {
    options->width->SetText(width);
    options->height->SetText(height);
    options->SetRes();
    return Screen::Settings().resolutionScale;
  };
  EXPECT_EQ(scaleFor("640", "360"), 0.5f);
  // A refused text leaves the scale as it was, so the valid 640 by 360 has to come first to give
  // the 0.5 compared here.
  for (const char* bad : {"wide", "", "-640", "640.5"}) EXPECT_EQ(scaleFor(bad, "720"), 0.5f) << bad;
  // Sizes beyond the full picture stop at 1.
  EXPECT_EQ(scaleFor("9000", "9000"), 1);
}

TEST_F(Options, ApplyAtOnceAndGiveWayToTheStoredSettings) {
  Do("new NO");
  const auto options = CreateObject("options")->AddComponent<SingleOptions>();
  const float stored = Settings::instance->brightnessValue;
  options->Brightness();
  EXPECT_EQ(FindComponent<ScreenBrightness>()->brightness, stored + 0.5f);
  EXPECT_EQ(Preferences::GetFloat("brightness"), stored + 0.5f);
  // Applying all settings puts the earlier brightness back on the screen.
  Settings::instance->UpdateSettings();
  EXPECT_EQ(FindComponent<ScreenBrightness>()->brightness, stored);
}

}  // namespace
}  // namespace kessfall
