#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 066, which rolls about, mutters, meddles with doors, and now and then rushes up to deafen the player.
class ZRN066 : public Behaviour {
 public:
  Ref<GameObject> player;
  bool moveToPlayer = false;  ///< A charge is under way.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void miniUpdate();

  void RollTo(const Vec3& destination);
  void Perform();
  void Deafen();

  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<AudioSource> roll;
  Ref<AudioSource> sounds;
  std::vector<Asset<AudioClip>> eric;  ///< What it mutters.
  std::vector<Asset<AudioClip>> notes;
};

}  // namespace kessfall
