#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;

/// Creature 049. It walks from way point to way point, talking to itself and opening doors; once it has noticed the
/// player it follows them, and its touch kills.
class ZRN049AI : public Behaviour {
 public:
  /// How many ticks in a row the ring holds it off for.
  static constexpr int kRingTicks = 8;

  bool canMove = true;       ///< It may choose way points by itself.
  Ref<GameObject> waypoint;  ///< Where it is going. An event may set any object; cleared on arrival.
  bool playerDetected = false;
  bool seePlayer = false;  ///< The last sight ray found the player.

  Ref<NavAgent> agent;
  Ref<AudioSource> voice;

  void OnTriggerEnter(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void ZRNUpdate();
  void Patrol();
  void LeaveWayPoint();
  bool CanReachPlayer() const;
  /// Uses up a tick of the ring, and with the last one the ring itself.
  bool RingHoldsItOff();
  void Catch();
  void Move();
  void Detect();
  void loosePlayer();
  /// Brings it back to the player's part of the facility when it has strayed.
  void Check();
  void DoorUpdate();
  bool MayOpen(const DoorScript& door) const;

  void Say(const Asset<AudioClip>& line);
  void Step();

  Ref<Animator> anim;
  Ref<AudioSource> footSteps;
  std::vector<Asset<AudioClip>> searching, spotted, step;
  int zrn714Times = kRingTicks;
  float voiceInt = 10;  ///< Seconds until it may speak again.
  int stalledTicks_ = 0;
};

}  // namespace kessfall
