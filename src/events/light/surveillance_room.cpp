/*
 * Lets 049 out when the player first enters, leads it upstairs in stages, and lets the lever end
 * the lock-down. `EventState` marks the release, so a later entry does nothing, and a room that
 * starts with it set looks for the 049 that exists instead of making another. Both paths jam the
 * doors and run `LeadUpstairs` from its beginning. The lever works through the shared
 * `lczlockdown` flag, independently of the release.
 */
#include "events/light/surveillance_room.h"

#include "creatures/zrn049.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/lever.h"
#include "events/kit/level_routine.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kListeningSeconds = 6;

}  // namespace

KESSFALL_COMPONENT(room2sl);

void room2sl::Describe(Fields& fields) {
  fields.Required("lo", lo);
  fields.Required("lever", lever);
  fields.Required("ray", ray);
  fields.Required("doors", doors);
  fields.Required("zrn049spawnPoint", zrn049spawnPoint);
  fields.Required("zrn049MovePoint", zrn049MovePoint);
  fields.State("zrn049", zrn049);
  fields.Action("UseLever", this, &room2sl::UseLever);
}

void room2sl::Start() {
  // Brings the lamp and lever into line with a lock-down that was lifted before this room started.
  if (!RoomTemplates::instance->lczlockdown) ShowLifted();
  if (lo->EventState == kQuiet) return;
  JamDoorsOpen();
  zrn049 = FindComponent<ZRN049AI>();
  if (zrn049) StartLevelRoutine(LeadUpstairs());
}

void room2sl::OnPlayerEnter() {
  if (lo->EventState != kQuiet) return;
  lo->EventState = kLetOut;
  PlayMusic("room2sl");
  PlayAtPlayer("SFX/Room/Room2SL049Spawn.ogg");
  JamDoorsOpen();
  zrn049 =
      Instantiate(ResourcesManager::instance->GetObject("049"), zrn049spawnPoint->Position())->GetComponent<ZRN049AI>();
  // Silent until `LeadUpstairs` turns the voice up after the first leg.
  zrn049->voice->volume = 0;
  StartLevelRoutine(LeadUpstairs());
}

void room2sl::JamDoorsOpen() const {
  for (const Ref<DoorScript>& door : doors) {
    door->ConnectButtons(false);
    for (const Ref<testhand>& button : door->GetComponentsInChildren<testhand>()) button->key = true;
    door->Force(true);
  }
}

Routine room2sl::LeadUpstairs() {
  zrn049->canMove = false;
  zrn049->waypoint = zrn049MovePoint.at(0);
  // It frees itself when it notices the player, and then never gets to its stop.
  while (zrn049 && zrn049->waypoint && !zrn049->canMove) co_await Seconds(kTickSeconds);
  // It may be gone after a wait, so the reference is tested again each time.
  if (!zrn049) co_return;
  zrn049->voice->volume = 1;
  zrn049->voice->Play(SoundContainer::GetClip("SFX/ZRN/049/Room2SL1.ogg"));
  co_await Seconds(kListeningSeconds);
  // If it has begun to move by itself meanwhile, it gets no second waypoint or line.
  if (!zrn049 || zrn049->canMove) co_return;
  zrn049->waypoint = zrn049MovePoint.at(1);
  zrn049->voice->Play(SoundContainer::GetClip("SFX/ZRN/049/Room2SL2.ogg"));
  co_await Seconds(kTickSeconds);
  // Ends the scripted part one second after the second line begins, without waiting for the second
  // waypoint to be reached.
  if (zrn049) zrn049->canMove = true;
}

void room2sl::UseLever() {
  RoomTemplates::instance->lczlockdown = false;
  ShowLifted();
}

void room2sl::ShowLifted() const {
  ray->SetActive(true);
  if (lever->IsUp()) lever->SetAngle(lever->minRotation);
  lever->SetInPlay(false);
}

}  // namespace kessfall
