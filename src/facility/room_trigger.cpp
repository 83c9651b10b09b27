/*
 * Reacts to the player crossing a room's box. Each entry updates the hub's room name, the
 * permission to save and the reverb, and may change the zone and the music; only the first can add
 * to the count of rooms. Start also gives the object its RoomSHOpt, so both components answer to
 * the same box.
 */
#include "facility/room_trigger.h"

#include "creatures/task_force/task_force.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/places.h"
#include "facility/room_activation.h"
#include "facility/tags.h"
#include "persistence/save_load.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "shell/sound/music_player.h"

namespace kessfall {

KESSFALL_COMPONENT(AmbienceRoom);

void AmbienceRoom::Describe(Fields& fields) {
  fields.Required("roomName", roomName);
  fields.Optional("zone", zone);
  fields.Optional("sound", sound);
  fields.Optional("reverb", reverb);
  fields.Optional("notCountAsRoom", notCountAsRoom);
  fields.State("entered", entered);
}

void AmbienceRoom::Start() { Owner().AddComponent<RoomSHOpt>(); }

bool AmbienceRoom::IsGateApproach() const { return roomName == places::kGateAEntrance || roomName == places::kGateB; }

void AmbienceRoom::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  // Clears the link while marking the room, so this happens once.
  if (lo) std::exchange(lo, nullptr)->found = true;
  // Set at each entry, so walking from gate A into an ordinary room allows saving again.
  AllowSaving(roomName != places::kGateA && !IsGateApproach());

  RoomTemplates& hub = *RoomTemplates::instance;
  hub.roomName = roomName;
  if (zone != -1) hub.PlayerZone = zone;
  if (zone == kEntranceZone) BringInTaskForce();
  if (!sound.empty()) PlayMusic(sound);
  Audio::SetReverb(reverb);
  if (entered || notCountAsRoom) return;
  entered = true;
  ++hub.roomsFounded;
}

void AmbienceRoom::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer) && IsGateApproach()) AllowSaving(true);
}

}  // namespace kessfall
