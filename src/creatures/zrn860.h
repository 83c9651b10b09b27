#pragma once

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The forest's creature. Once switched on it runs the player down, and kills with one blow.
class ZRN860AI : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;
  /// Sent by its attack clip. The only escape is to get far enough away for that clip to be broken off.
  void Attack();

  Ref<Animator> anim;
  Ref<NavAgent> agent;
};

}  // namespace kessfall
