/*
 * Draws lots at a steady tick for a distant noise and, separately, for a loudspeaker broadcast,
 * and skips the draw while the player is out of earshot. Which noises can come depends on the
 * intro and on the player's zone. Besides this, `PlayScripted` sets off a chain of two timers, the
 * announcement and then the scream. Both test for earshot when they go off, not when they are set.
 */
#include "shell/sound/outbreak_ambience.h"

#include <array>

#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.2f;
// On average.
constexpr int kTicksPerNoise = 150;
// At 0.2 seconds a tick, 1200 ticks are 240 seconds, so a broadcast is drawn about every four
// minutes; the 150 ticks of a noise are 30 seconds.
constexpr int kTicksPerBroadcast = 1200;

/// Variants that count from 1.
struct Noises {
  std::string_view pattern;
  int count;
};

constexpr Noises kBeforeTheOutbreak = {"SFX/Ambient/Pre-breach/Ambient{0}.ogg", 5};
constexpr Noises kAnywhere = {"SFX/Ambient/General/Ambient{0}.ogg", 15};
constexpr std::array<Noises, kZoneCount> kByZone = {{
    {"SFX/Ambient/Zone1/Ambient{0}.ogg", 11},
    {"SFX/Ambient/Zone2/Ambient{0}.ogg", 11},
    {"SFX/Ambient/Zone3/Ambient{0}.ogg", 12},
}};

bool IsWithinEarshot() {
  if (!Health::instance || LoadingStatus::IsShown()) return false;
  const std::string& place = RoomTemplates::instance->roomName;
  return place != places::kPocketDimension && place != places::kGateA && place != places::kGateB;
}

const Noises& DrawNoises(const RoomTemplates& hub) {
  if (hub.intro) return kBeforeTheOutbreak;
  // The zone must lie within `kByZone`, since a negative one would turn into a huge index in the
  // cast below. Any other zone gets the general noises, as does one draw in four.
  const bool general = Random::Range(0, 4) == 1 || hub.PlayerZone < 0 || hub.PlayerZone >= kZoneCount;
  return general ? kAnywhere : kByZone[static_cast<size_t>(hub.PlayerZone)];
}

}  // namespace

KESSFALL_COMPONENT(StartBreachSounds);

void StartBreachSounds::Describe(Fields& fields) {
  fields.State("first", first);
  fields.Action("PlayScripted", this, &StartBreachSounds::PlayScripted);
}

void StartBreachSounds::Start() { InvokeRepeating(&StartBreachSounds::miniUpdate, kTickSeconds, kTickSeconds); }

void StartBreachSounds::miniUpdate() {
  if (!IsWithinEarshot()) return;
  const RoomTemplates& hub = *RoomTemplates::instance;
  if (Random::Range(0, kTicksPerNoise) == 1) {
    const Noises& noises = DrawNoises(hub);
    PlayAnyAtPlayer(noises.pattern, 1, noises.count);
  }
  // A draw of its own, so a broadcast can fall on the same tick as a noise.
  if (Random::Range(0, kTicksPerBroadcast) == 10 && !hub.intro && hub.roomName != places::kGateAEntrance) {
    PlayAnyAtPlayer("SFX/ZRN/079/Broadcast{0}.ogg", 1, 7);
    FindComponent<Blink>()->LightBlink = Random::Range(1.0f, 2.0f);
  }
}

void StartBreachSounds::PlayScripted() {
  if (first) Invoke(&StartBreachSounds::play, Random::Range(30.0f, 60.0f));
}

void StartBreachSounds::play() {
  // Earshot is tested first, so out of earshot `first` stays set and a later `PlayScripted` can
  // still bring the announcement. The scream's timer is set either way.
  if (IsWithinEarshot() && std::exchange(first, false)) PlayAtPlayer("SFX/Room/Intro/PA/scripted/scripted6.ogg");
  Invoke(&StartBreachSounds::playDiriz, Random::Range(10.0f, 20.0f));
}

void StartBreachSounds::playDiriz() {
  if (IsWithinEarshot()) PlayAtPlayer("SFX/Character/Scientist/DirizScream.ogg");
}

}  // namespace kessfall
