#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Loops the ambience of one zone, beginning with that zone's entry sound.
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

  bool played = false;
};

}  // namespace kessfall
