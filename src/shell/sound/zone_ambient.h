#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Loops the ambience of one zone, beginning with that zone's entry sound. Each room has one, so that the hum of the
/// rooms near the player swells and changes at a checkpoint.
class ZoneAmbient : public Behaviour {
 public:
  Asset<AudioClip> Zone1, Zone2, Zone3;
  Asset<AudioClip> ToZone2, ToZone3;
  bool lcz = false, hcz = false, ez = false;  ///< Light, heavy or entrance zone; the first that is set counts.
  Ref<AudioSource> audios;                    ///< Plays the loop.
  Ref<AudioSource> audio2;                    ///< Plays the entry sound.

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  bool ToZoneplayed1 = false;  ///< The heavy zone's entry sound has been played.
  bool ToZoneplayed2 = false;  ///< The entrance zone's.
  bool played = false;         ///< The loop has begun; after that, nothing more happens.
};

}  // namespace kessfall
