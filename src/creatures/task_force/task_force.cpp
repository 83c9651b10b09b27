/*
 * Switches the soldiers on and starts the announcer and the arrival sound, all of it once for as
 * long as `ntf_spawned` stays set.
 */
#include "creatures/task_force/task_force.h"

#include "creatures/task_force/announcer.h"
#include "creatures/task_force/soldier.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/scene/scene.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

void BringInTaskForce() {
  RoomTemplates& hub = *RoomTemplates::instance;
  // The flag is set in the same step as it is read, so a second call does nothing.
  if (std::exchange(hub.ntf_spawned, true)) return;

  for (const Ref<GameObject>& object : FindAllWithTag(tags::kSoldier)) {
    if (const auto soldier = object->GetComponent<NTFAI_improved>()) soldier->SetEnabled(true);
  }
  if (const auto announcer = FindComponent<NTFAnnouncment>()) announcer->StartNTF();
  if (hub.ntfSource) hub.ntfSource->Play(SoundContainer::GetClip("SFX/Character/MTF/Announc.ogg"));
}

}  // namespace kessfall
