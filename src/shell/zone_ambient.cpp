/*
 * Waits until a zone flag is set, then in a single update plays the entry sound and starts the
 * loop, each on its own source.
 */
#include "shell/zone_ambient.h"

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
  fields.State("played", played);
}

void ZoneAmbient::Update() {
  if (played || !(lcz || hcz || ez)) return;
  played = true;
  // One of the flags is set by now, so without `lcz` and `hcz` it must be `ez`. The light zone has
  // no entry sound.
  if (!lcz && audio2) audio2->PlayOneShot(hcz ? ToZone2 : ToZone3);
  audios->loop = true;
  audios->Play(lcz ? Zone1 : hcz ? Zone2 : Zone3);
}

}  // namespace kessfall
