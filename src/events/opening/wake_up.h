#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The root of the opening's set. Switching it on takes the player out of the facility and wakes them in their cell;
/// switching it off gives back all that it took.
class WakeUp : public Behaviour {
 public:
  Ref<GameObject> spawnPoint;  ///< Where the player stands once they have got up.

  /// Replaces the opening's music.
  void PlayTrack(Asset<AudioClip> track) const;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDisable() override;
  Routine GetUp();

  Asset<ClipSet> clip;  ///< Moves the pivot of the player's view.
};

}  // namespace kessfall
