#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 939, which is blind. It walks a round, stops to listen to a player who moves, and charges one who moves
/// nearby.
class ZRN939AI : public Behaviour {
 public:
  int number = 0;                          ///< Whose voice it has: 0, 1 or 2.
  std::vector<Ref<GameObject>> waypoints;  ///< Its round, at the height of its own origin.
  bool way = false;                        ///< Patrolling; otherwise it is chasing.
  int wayp = 0;                            ///< The point that it is heading for.
  bool stop = false;                       ///< Standing still, to listen or to rest.

  void OnTriggerEnter(Collider& other) override;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  static constexpr float kStopSeconds = 4;

  void Start() override;
  void Update() override;

  void Patrol();
  void Listen();
  Routine waitNext();
  void PlayLure();
  void StartChase();
  void Chase();

  // Sent by its clips.
  void Step();
  void AttackAnim();

  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<AudioSource> aud;     ///< Alerts and attack cries.
  Ref<AudioSource> hitAud;  ///< Blows.
  Ref<AudioSource> foot;    ///< Footsteps and lures.
  std::vector<Asset<AudioClip>> Alert, Lure, Attack, Slash, footsteps;
  float time = kStopSeconds;  ///< What is left of the stop.
  bool played = false;        ///< It has answered the player's present stretch of movement.
  bool struck_ = false;       ///< It strikes once each time that it catches up.
};

}  // namespace kessfall
