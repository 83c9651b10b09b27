#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 096. It is harmless until the player sees its face; then it panics, and after that nothing stops it.
class ZRN096AI : public Behaviour {
 public:
  bool angeredBool = false;  ///< Its face has been seen.
  bool runBool = false;      ///< The panic is over, and it is running at the player.
  bool sitting = false;      ///< It sits where it was put until it is seen.

  Asset<AudioClip> angered;  ///< The sound of its panic.
  Ref<AudioSource> main;     ///< Its voice.
  Ref<NavAgent> agent;

  /// Replays a saved `angeredBool` and `runBool`. A panic starts over.
  void ChangeState(bool ang, bool rn);
  /// Makes it forget that it was seen.
  void Calm();

  void OnTriggerEnter(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void miniUpdate();
  bool IsFaceSeen() const;
  void Wander();
  void SlipAway();
  void Panic();
  void Run();
  void Charge();
  void Step();

  Ref<Animator> animation;
  Ref<MeshRenderer> rayCastObject;  ///< Its face. Colliders around it keep it from being seen from behind.
  Ref<AudioSource> chaseSource, footSteps;
  Asset<AudioClip> music, scream;
};

}  // namespace kessfall
