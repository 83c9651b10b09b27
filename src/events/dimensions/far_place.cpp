/*
 * Compares the player's distance from the place with its extent, and on a change switches air,
 * fog, reverb and background before it calls the arrival or departure hook.
 */
#include "events/dimensions/far_place.h"

#include "platform/audio/audio.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "player/health.h"
#include "player/view/player_fog.h"

namespace kessfall {
namespace {

/// Nothing of the place lies further from its origin, and nothing else nearer.
constexpr float kExtent = 340;

}  // namespace

void FarPlace::Describe(Fields& fields) {
  fields.Required("air", air_);
  fields.Required("reverb", reverb_);
}

void FarPlace::NoticePlayer() {
  const Ref<Health> player = Health::instance;
  if (!player) return;
  const bool here = Distance(player->Position(), Position()) < kExtent;
  // The air's active state doubles as the memory of the last answer, so the rest runs only on a
  // crossing.
  if (here == air_->IsActiveSelf()) return;

  air_->SetActive(here);
  PlayerFog::UpdateFog();
  if (here) Audio::SetReverb(reverb_);
  player->GetComponentInChildren<Camera>()->clearColor = Atmosphere::Current().fogColor;
  here ? OnArrival() : OnDeparture();
}

}  // namespace kessfall
