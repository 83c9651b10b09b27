#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class DoorScript;
class Lever;

/// The infection chamber, and the disease that the player can catch there. The heavy zone's checkpoints stay locked
/// until its canister is shut.
class ZRN008 : public PlayerTrigger {
 public:
  bool closed = false;
  float infection = 0;             ///< Of the player; 0 while they are healthy. It grows wherever they are.
  bool zrn173Teleported = false;   ///< The statue has been put behind the pane.
  bool zrn173Teleported2 = false;  ///< It has come through.
  Ref<Lever> zrn008lever;          ///< Shuts the canister, for good.

  /// The player's eyes have just opened again, somewhere in the room.
  void Blink();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPlayerEnter() override;
  void OnPlayerExit() override { in_room = false; }

  void Seal();
  void ShowSeal() const;
  void ShowPane() const;
  void PutStatueAt(const GameObject& point) const;
  /// False if the player has it already.
  bool Infect();

  // infection.cpp
  void UpdateInfect();
  void Succumb();
  Routine WakeInWard();
  Routine Shamble(float seconds);

  bool in_room = false;
  Ref<DoorScript> door;      ///< The booth's, which is locked while the canister is open.
  Ref<GameObject> particle;  ///< What rises from the canister.
  Ref<AudioSource> alarm, window;
  std::vector<Ref<GameObject>> zrn173points;  ///< Behind the pane, and in front of it.
  Ref<GameObject> lid_, mouth_, sealedNotice_;
  Ref<GameObject> pane_, shards_;
  Ref<GameObject> teleportPoint;  ///< Where the player's root is when they wake in the ward.
  Ref<Animator> scientist;
  Ref<GameObject> throat_;  ///< The scientist's, which the player can't take their eyes off.
};

}  // namespace kessfall
