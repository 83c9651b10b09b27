#pragma once

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace kessfall {

class DoorScript;

/// The decontamination lock: it shuts on whoever walks in, sprays them, and opens again.
class room2gw : public PlayerTrigger {
 public:
  bool started = false;     ///< A cycle is running.
  bool startEvent = false;  ///< Asks for a cycle with nobody inside.

  void Describe(Fields& fields) override;

 private:
  void Start() override { Spray(0); }
  void Update() override;
  void OnPlayerEnter() override;

  Routine Cycle();
  void ToggleDoors() const;
  void Spray(float lifetime) const;

  Ref<DoorScript> door01, door02;
  Ref<AudioSource> alarm, smoke;
  Ref<ParticleSystem> particle1, particle2;
};

}  // namespace kessfall
