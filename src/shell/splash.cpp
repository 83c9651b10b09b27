#include "shell/splash.h"

#include "platform/animation/animator.h"
#include "platform/os/os.h"
#include "platform/scene/scene.h"
#include "shell/launch.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

constexpr float kSplashSeconds = 1.5f;
constexpr float kFadeSeconds = 1;

void HideStatusBar() {
  // Full screen with no navigation bar and a stable layout; a swipe brings the bars back only for a moment.
  constexpr int kStickyImmersive = 5894;
  os::SetSystemUiVisibility(kStickyImmersive);
}

Routine LoadMenu() {
  co_await Seconds(kFadeSeconds);
  LoadScene(scenes::kMenu);
  LoadingStatus::SetProgress(100);
}

}  // namespace

KESSFALL_COMPONENT(Startup);

Routine Startup::Run() {
  HideStatusBar();
  KeepAcrossScenes(Owner());
  co_await Seconds(kSplashSeconds);

  LoadingStatus::ShowLoadingScreen();
  LoadingStatus::InvokeCoroutine(LoadMenu());
  GetComponent<Animator>()->Play("StartupSplashEnd");
  Destroy(Owner(), kFadeSeconds);
}

}  // namespace kessfall
