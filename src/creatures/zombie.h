#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Someone whom 049 has worked on. It shuffles about, follows a player that it sees, and strikes.
class Zombie049AI : public Behaviour {
 public:
  /// The `LevelObject::RoomID` of one that lies still until it is told to stand up.
  static constexpr std::string_view kLying = "LAY";

  bool playerDetected = false;
  bool seePlayer = false;  ///< The last sight ray found the player.
  bool walking = false;    ///< It is wandering to `waypoint`.
  bool attacking = false;

  /// Lays it out like a corpse.
  void DeadPose();
  void StandUp();
  /// It falls for good, and is no longer saved.
  void Kill();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  /// Starts it breathing and thinking.
  void EndStandUp();
  void miniUpdate();
  void Look();
  void loosePlayer();
  void Wander();
  void Chase();
  void WalkTo(const Vec3& point);
  /// The moment that a blow lands.
  void Attack();
  void endAttack() { attacking = false; }

  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<AudioSource> aud;  ///< Its breathing.
  Vec3 waypoint{0};
};

}  // namespace kessfall
