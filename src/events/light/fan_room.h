#pragma once

#include "events/kit/prop_animators.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

/// The great fan, which now and then stops or starts as the player comes near.
class room2_2 : public Behaviour {
 public:
  bool fan_enabled = true;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void Update() override;
  void Drone() { fan->Play(); }

  Ref<AudioSource> fan;  ///< Its clip is the drone.
  Ref<RotateObject> rot;
  Asset<AudioClip> on, off;
};

}  // namespace kessfall
