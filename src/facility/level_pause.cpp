/*
 * Holds or releases time, sound and controls in one call. Audio sources are looked up afresh each
 * time, so one that is created during a pause isn't held by it.
 */
#include "facility/level_pause.h"

#include "facility/level_hub.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr std::string_view kRadioSpeaker = "RadioObj";

}  // namespace

void SetLevelPaused(bool paused) {
  Time::SetScale(paused ? 0 : 1);
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) {
    // The radio is known only by its object's name, so renaming that object would pause it with
    // the rest.
    if (source->Name() != kRadioSpeaker) paused ? source->Pause() : source->UnPause();
  }
  ShowLevelControls(!paused);
}

void ShowLevelControls(bool shown) {
  if (const Ref<GameObject> controls = RoomTemplates::instance->input) controls->SetActive(shown);
}

}  // namespace kessfall
