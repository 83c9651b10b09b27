#pragma once

#include <string>

#include "platform/audio/reverb.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class LevelObject;

/// The trigger box of a room: it tells the hub where the player is, and sets the music and the reverb.
class AmbienceRoom : public Behaviour {
 public:
  std::string roomName;
  int zone = -1;      ///< A `ZoneIndex`, or -1 to leave the zone as it is.
  std::string sound;  ///< The music track; empty to leave that as it is.
  Reverb reverb = Reverb::kCorridor;
  bool notCountAsRoom = false;  ///< For a room's second box, like its basement's.
  bool entered = false;
  Ref<LevelObject> lo;  ///< The room to mark as found.

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  bool IsGateApproach() const;
};

}  // namespace kessfall
