#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// 1499-1, one of the people of the mask's dimension. Most only drift about and call.
class ZRN14991 : public Behaviour {
 public:
  bool needAttack = false;  ///< This one goes for the player. It is read when the object is switched on.
  bool attacking = false;   ///< In the middle of a swing.

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  /// The tick of the peaceful kind.
  void DoSmth();
  /// The tick of the other.
  void AttackPlayer();
  void endAttack() { attacking = false; }
  /// Sent by its attack clip.
  void Attack();

  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<AudioSource> audio;
  std::vector<Asset<AudioClip>> idleClips;
};

}  // namespace kessfall
