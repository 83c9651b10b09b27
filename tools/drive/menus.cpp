#include "drive/menus.h"

#include <algorithm>

#include "drive/playing.h"
#include "interface/end_screen.h"
#include "platform/scene/scene.h"
#include "shell/launch.h"
#include "shell/loading_screen.h"
#include "shell/menu/main_menu.h"

namespace kessfall::drive {
namespace {

constexpr double kLongestLoadSeconds = 60;
/// No screen is this many steps from the main menu.
constexpr int kMostSteps = 12;
/// On the screens of a level: the pause menu, a window, the death screen, the end screen and its credits.
constexpr std::array kWaysOut = {"Exit", "Back", "Quit", "Credits", "LeaveCredits"};

/// One step towards the main menu.
void LeaveLevel(Driver& driver) {
  if (FindComponent<EndScreen>()->Ending()) {
    driver.WaitUntil([] { return std::ranges::any_of(kWaysOut, IsVisible); }, kLongestLoadSeconds, "the end screen");
  }
  const auto* control = std::ranges::find_if(kWaysOut, IsVisible);
  control == kWaysOut.end() ? PressKey(driver, Key::kEscape) : TapControl(driver, *control);
}

void LeaveLauncher(Driver& driver) {
  // The choices come a frame after the launcher starts, once its set is made.
  driver.WaitUntil([] { return IsVisible("Play") || IsVisible("BackButton"); }, kLongestLoadSeconds,
                   "the launcher's choices");
  if (IsVisible("BackButton")) TapControl(driver, "BackButton");
  if (IsVisible("Play")) TapControl(driver, "Play");
  PassLoadingScreen(driver);
}

bool IsLoading() {
  const Ref<GameStart> menu = FindComponent<GameStart>();
  return LoadingStatus::IsShown() || SceneName() == scenes::kBoot || (menu && menu->IsLeaving());
}

}  // namespace

void ReachMainMenu(Driver& driver) {
  for (int step = 0; step < kMostSteps; ++step) {
    // A scene that has just been loaded starts.
    driver.Frame();
    if (IsLoading()) {
      PassLoadingScreen(driver);
    } else if (SceneName() == scenes::kMenu) {
      if (IsVisible("NewGame")) return;
      PressKey(driver, Key::kEscape);
    } else if (SceneName() == scenes::kLauncher) {
      LeaveLauncher(driver);
    } else if (SceneName() == scenes::kLevel) {
      LeaveLevel(driver);
    } else {
      Launch();
    }
  }
  throw std::runtime_error(fmt::format("found no way from the scene \"{}\" to the main menu", SceneName()));
}

void PassLoadingScreen(Driver& driver) {
  driver.WaitUntil(LoadingStatus::IsShown, kLongestLoadSeconds, "the loading screen");
  // The screen of a restore goes by itself.
  driver.WaitUntil([] { return LoadingStatus::IsReady() || !LoadingStatus::IsShown(); }, kLongestLoadSeconds,
                   "the end of loading");
  driver.Frame();
  if (LoadingStatus::IsShown()) TapControl(driver, "PressAnyKey");
}

}  // namespace kessfall::drive
