#include "shell/launch.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {

void EnterMenus(std::string_view scene) {
  Time::SetScale(1);
  Input::SetCursorLocked(false);
  Audio::SetReverb(Reverb::kNone);
  LoadScene(scene);
}

void Launch() { EnterMenus(scenes::kLauncher); }

void QuitToMenu() { EnterMenus(scenes::kMenu); }

}  // namespace kessfall
