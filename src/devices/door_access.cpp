// Who gets through a door.
#include "devices/door.h"
#include "devices/forest_door.h"
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kFrightDelay = 1;

}  // namespace

void DoorScript::UseDoor(bool zrn, bool zrn173opens) {
  if (zrn860door) {
    UseForestDoor(key);
    return;
  }
  if (zrn) {
    opened = !opened;
    if (SecondDoor) SecondDoor->opened = !SecondDoor->opened;
  } else {
    if (!(hand.empty() ? ReaderAdmits() : ScannerAdmits())) return;
    Move();
    // Move may have flipped the flag either way, so `opened` tells whether this use left the door
    // open.
    if (hand.empty() && room2pdDoor && opened) Invoke(&DoorScript::ZRN106Play, kFrightDelay);
  }
  // Both flags are settled by now, and a door still moving ignores its call.
  if (SecondDoor) SecondDoor->UpdateDoorState(false);
  UpdateDoorState(zrn173opens);
}

bool DoorScript::ScannerAdmits() {
  if (RoomTemplates::instance->UseHand != hand) {
    Answer("game.ds.dnaDenied", SoundContainer::GetClip("SFX/Interact/ScannerUse2.ogg"));
    return false;
  }
  Answer("game.ds.dna", SoundContainer::GetClip("SFX/Interact/ScannerUse1.ogg"));
  return true;
}

bool DoorScript::ReaderAdmits() {
  const RoomTemplates& hub = *RoomTemplates::instance;
  const int card = hub.UseKeyCard;
  // The order picks the hint: a checkpoint without a card asks for one before a lock-down is
  // mentioned, and a lock-down refuses every card. With `key` 3 on a plain door, no card gives
  // needKey, card 2 gives highKey and card 3 is admitted.
  if (card == 0 && (checkpoint || checkpoint2)) {
    Answer("game.ds.keyRequired");
  } else if (IsLockedDown()) {
    Answer("game.ds.keyNothing", hub.keyfailed);
  } else if (card == 0 && key > 0) {
    Answer("game.ds.needKey");
  } else if (card < key) {
    Answer("game.ds.highKey", hub.keyfailed);
  } else {
    if (key > 0) ShowHint("game.ds.keyEntered");
    if (aud2) aud2->Play(key > 0 ? hub.keyentered : hub.pressed);
    return true;
  }
  return false;
}

bool DoorScript::IsLockedDown() const {
  if (!checkpoint2) return checkpoint && RoomTemplates::instance->lczlockdown;
  // The chamber may be switched off, so inactive ones are searched too; with no chamber the door
  // is not locked down.
  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  return chamber && !chamber->closed;
}

void DoorScript::Answer(std::string_view hintKey, const Asset<AudioClip>& clip) {
  ShowHint(hintKey);
  if (aud2 && clip) aud2->Play(clip);
}

void DoorScript::ZRN106Play() {
  // Clearing the flag as it is read keeps the fright to one, even if two uses are waiting out the
  // delay.
  if (std::exchange(room2pdDoor, false)) PlayAtPlayer("SFX/Horror/Horror16.ogg");
}

}  // namespace kessfall
