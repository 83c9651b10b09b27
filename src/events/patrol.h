#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Walks a figure round a route, in straight lines. At each stop it says its next line and stands for a while.
class Patrol : public Behaviour {
 public:
  std::vector<Ref<GameObject>> route;
  std::vector<Asset<AudioClip>> lines;
  std::vector<Asset<AudioClip>> footsteps;
  Ref<Animator> animator;  ///< Has the clips idle, walk and talk.
  Ref<AudioSource> source;
  float restSeconds = 2;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine MakeRounds();
  Routine Speak();
  void Step();

  size_t stopsMade_ = 0;
  size_t stepsMade_ = 0;
};

}  // namespace kessfall
