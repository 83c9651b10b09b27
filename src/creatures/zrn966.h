#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 966, whose body only night vision shows. It goes from mood to mood by chance, and one of them is hunting.
/// Its counters are in ticks, five to the second.
class ZRN966AI : public Behaviour {
 public:
  int state = 0;       ///< The last draw among its moods.
  int lastState = 20;  ///< Until the next one.
  int lastEcho = 10;   ///< Until it may whisper.
  int cantAttack = 6;  ///< Until it may wound unseen.
  bool lookAtPlayer = false;

  void Describe(Fields& fields) override;

 private:
  struct Mood;
  static const Mood& MoodOf(int state);

  void Start() override;
  void Update() override;
  void miniUpdate();
  void DoorUpdate();

  void JumpNearPlayer();
  void Whisper();
  /// Plays an echo, if one is due.
  bool EchoIfDue();
  bool HitPlayer() const;
  /// Sent by its attack clip: the slow blow, which a player who can see it has time to step away from.
  void Attack();

  // One tick of each mood.
  void Rest();
  void Echo();
  void Murmur();
  void Wander();
  void Hunt();
  void Stand(std::string_view clip, bool facingPlayer);
  void WalkTo(const Vec3& destination);

  Ref<Animator> anim;
  Ref<AudioSource> source;
  Ref<NavAgent> agent;
  Ref<SkinnedMeshRenderer> body_;
  std::vector<Asset<AudioClip>> idle, echo;
};

}  // namespace kessfall
