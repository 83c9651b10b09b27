/*
 * Runs the computer's bargain as a progress kept in the level object's EventState. The lever
 * reaches it through ChangeRDState and the player through OnPlayerEnter; both rely on the order of
 * the Progress values.
 */
#include "events/heavy/computer_room.h"

#include "devices/door.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "player/player.h"

namespace kessfall {

KESSFALL_COMPONENT(room079);

void room079::Describe(Fields& fields) {
  fields.Required("lo", lo);
  fields.Required("door", door);
  fields.Required("Message079", Message079);
  fields.Required("zrn079", zrn079);
  fields.State("GateBPlayed", GateBPlayed);
}

void room079::Start() {
  door->ConnectButtons(lo->EventState != kLocked);
  // A room that starts in the middle of the speech plays it from the beginning.
  if (lo->EventState == kSpeaking) {
    Speak();
  } else {
    Show(lo->EventState < kSpeaking ? kIdle : kWaiting);
  }
}

void room079::ChangeRDState(bool enable) {
  Log::Info("RDC {}", enable ? "True" : "False");
  if (lo->EventState < kSpeaking) {
    lo->EventState = enable ? kLocked : kUnlocked;
    door->ConnectButtons(!enable);
    return;
  }
  if (!enable) return;
  // Has to come before kGatesFreed is set, because EndSpeech does nothing outside kSpeaking and
  // the message would play on.
  EndSpeech();
  if (!std::exchange(GateBPlayed, true)) PlayAtPlayer("SFX/ZRN/079/GateB.ogg");
  lo->EventState = kGatesFreed;
  FreeGateDoors();
}

bool room079::HasFreedGates() const { return lo->EventState == kGatesFreed; }

void room079::OnPlayerEnter() {
  if (lo->EventState != kUnlocked) return;
  GrantAchievement("079");
  lo->EventState = kSpeaking;
  Speak();
}

void room079::Speak() {
  Show(kTalking);
  Message079->Play();
  Invoke(&room079::EndSpeech, LengthOf(Message079->Clip()));
}

void room079::EndSpeech() {
  // The delayed call from Speak can arrive after the lever has cut the speech short. Without this
  // test it would set kGatesFreed back to kSpoken.
  if (lo->EventState != kSpeaking) return;
  lo->EventState = kSpoken;
  Message079->Stop();
  Show(kWaiting);
}

void room079::Show(Picture picture) const {
  for (size_t i = 0; i < zrn079.size(); ++i) zrn079[i]->SetActive(i == picture);
}

void FreeGateDoors() {
  for (const char* name : {"GateAContDoor", "GateBContDoor"}) {
    if (const auto gate = FindObject(name, Inactive::kInclude)) gate->GetComponent<DoorScript>()->ConnectButtons(true);
  }
}

}  // namespace kessfall
