#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

/// A limb of 035 that rises out of the floor, and lashes at a player who stands in its trigger.
class ZRN035Tentacle : public Behaviour {
 public:
  bool spawned = false;  ///< Out of its hole.
  bool playerHere = false;
  bool canAttack = false;  ///< It strikes at the next contact.
  /// If set, it follows the player only while they are in this.
  Ref<TriggerComponents> room2officesTrigger;

  /// Brings it up.
  void ZRN035Trigger();
  void ZRN035Hide();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  // Sent by its clips: at the blow, and when it has risen or finished a swing.
  void PlayerHit();
  void CanAttack();

  Ref<Animator> anim;
  Ref<AudioSource> source;
  std::vector<Asset<AudioClip>> attackClips;
};

}  // namespace kessfall
