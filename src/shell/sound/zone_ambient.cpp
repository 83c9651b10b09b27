/*
 * Waits, frame by frame, until one of the zone flags is set, then starts that zone's loop on
 * `audios`. For the heavy and entrance zones the entry sound goes to `audio2` first, so that the
 * two overlap without cutting each other off. After that `played` turns each update into a plain
 * return.
 */
#include "shell/sound/zone_ambient.h"

#include <utility>

#include "platform/content/content.h"

namespace kessfall {

KESSFALL_COMPONENT(ZoneAmbient);

void ZoneAmbient::Describe(Fields& fields) {
  fields.Optional("Zone1", Zone1);
  fields.Optional("Zone2", Zone2);
  fields.Optional("Zone3", Zone3);
  fields.Optional("ToZone2", ToZone2);
  fields.Optional("ToZone3", ToZone3);
  fields.Optional("lcz", lcz);
  fields.Optional("hcz", hcz);
  fields.Optional("ez", ez);
  fields.Required("audios", audios);
  fields.Optional("audio2", audio2);
  fields.State("ToZoneplayed1", ToZoneplayed1);
  fields.State("ToZoneplayed2", ToZoneplayed2);
  fields.State("played", played);
}

void ZoneAmbient::Update() {
  if (played) return;
  const auto enter = [this](bool& entered, const Asset<AudioClip>& sound) {
    // The exchange comes first, so the entry counts as played even where the source or the sound
    // is not set.
    if (std::exchange(entered, true) || !audio2 || !sound) return;
    audio2->PlayOneShot(sound);
  };
  const auto loop = [this](const Asset<AudioClip>& clip) {
    audios->loop = true;
    audios->Play(clip);
    played = true;
  };
  // The light zone has no entry sound.
  if (lcz) {
    loop(Zone1);
  } else if (hcz) {
    enter(ToZoneplayed1, ToZone2);
    loop(Zone2);
  } else if (ez) {
    enter(ToZoneplayed2, ToZone3);
    loop(Zone3);
  }
}

}  // namespace kessfall
