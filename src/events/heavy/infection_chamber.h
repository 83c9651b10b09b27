#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class DoorScript;
class Lever;

/// The infection chamber. The heavy zone's checkpoints stay locked until its canister is shut.
class ZRN008 : public PlayerTrigger {
 public:
  bool closed = false;
  float infection = 0;             ///< Of the player; 0 while they are healthy.
  bool zrn173Teleported = false;   ///< The statue has been put behind the pane.
  bool zrn173Teleported2 = false;  ///< It has come through.
  Ref<Lever> zrn008lever;          ///< Shuts the canister, for good.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void Seal();
  void ShowSeal() const;

  Ref<DoorScript> door;      ///< The booth's, which is locked while the canister is open.
  Ref<GameObject> particle;  ///< What rises from the canister.
  Ref<AudioSource> alarm;
  Ref<GameObject> lid_, mouth_;
};

}  // namespace kessfall
