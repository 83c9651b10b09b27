#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Health;

/// The player's pulse, which grows louder and faster with blood loss or with sickness.
class Heartbeat : public Behaviour {
 public:
  float infection = 0;    ///< A loudness from sickness. It takes over when it outruns the beat.
  float bloodloss = 0;    ///< What the beat follows.
  bool noChange = false;  ///< Someone else is setting `bloodloss`.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void miniUpdate();
  void FollowBloodloss();

  Ref<AudioSource> heart;
  Ref<Health> health;
  float volume = 0;
  float rate = 0;  ///< The pitch, in per cent.
};

}  // namespace kessfall
