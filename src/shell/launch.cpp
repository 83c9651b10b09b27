/*
 * Moves the game between its menus and the level. Menu scenes load directly, while the level loads
 * from a routine that runs on the loading screen.
 */
#include "shell/launch.h"

#include "facility/level_start.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr int kPercentWhenSceneLoads = 5;

Routine LoadSceneCoroutine() {
  co_await Seconds(kStepSeconds);
  LoadingStatus::SetProgress(kPercentWhenSceneLoads);
  LoadScene(scenes::kLevel);
  co_await Seconds(kStepSeconds);
  co_await NextFrame();
  // The loader is looked up only after the scene change and the waits, as it is the new scene's
  // that must run.
  co_await FindComponent<ZRNLoading>()->Run();
}

}  // namespace

void EnterMenus(std::string_view scene) {
  Time::SetScale(1);
  Input::SetCursorLocked(false);
  Audio::SetReverb(Reverb::kNone);
  LoadScene(scene);
}

void Launch() { EnterMenus(scenes::kLauncher); }

void EnterLevel() {
  Time::SetScale(1);
  LoadingStatus::ShowLoadingScreen();
  // The screen has to be up by now, because `InvokeCoroutine` drops the routine when there is
  // none.
  LoadingStatus::InvokeCoroutine(LoadSceneCoroutine());
}

void QuitToMenu() { EnterMenus(scenes::kMenu); }

}  // namespace kessfall
