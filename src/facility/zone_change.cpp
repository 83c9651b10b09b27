/*
 * Moves the hub's PlayerZone when the player enters, with music and an announcement, and may
 * schedule a voice on the way out of the heavy zone's trigger; zone counts from 1 and PlayerZone
 * from 0, hence the shifts by one.
 */
#include "facility/zone_change.h"

#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "player/player.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kSoonestVoice = 5;
constexpr float kLatestVoice = 20;

}  // namespace

KESSFALL_COMPONENT(ZoneChanged);

void ZoneChanged::Describe(Fields& fields) { fields.Required("zone", zone); }

void ZoneChanged::OnTriggerEnter(Collider& other) {
  RoomTemplates& hub = *RoomTemplates::instance;
  // With PlayerZone 1 and zone 2 the player is already there, so nothing is announced again.
  if (!other.HasTag(tags::kPlayer) || hub.PlayerZone + 1 == zone) return;
  hub.PlayerZone = zone - 1;
  PlayMusic(fmt::format("zone{}", zone));
  PlayAtPlayer(fmt::format("SFX/Ambient/ToZone{}.ogg", zone));
}

void ZoneChanged::OnTriggerExit(Collider&) {
  if (zone - 1 != kHeavyZone || RoomTemplates::instance->toZone2) return;
  Invoke(&ZoneChanged::pl, Random::Range(kSoonestVoice, kLatestVoice));
}

void ZoneChanged::pl() {
  RoomTemplates& hub = *RoomTemplates::instance;
  // Tested again because 5 to 20 seconds have passed: the player may have left the zone, or an
  // earlier pending call may have played the voice.
  if (hub.toZone2 || hub.PlayerZone != kHeavyZone) return;
  hub.toZone2 = true;
  PlayAtPlayer("SFX/Room/035Chamber/InProximity.ogg");
}

}  // namespace kessfall
