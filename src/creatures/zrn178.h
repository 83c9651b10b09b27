#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// One of the things that only the 178 glasses show. It never leaves its place, and tears at whoever comes in reach.
class ZRN178 : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void Update() override;
  void miniUpdate();
  /// Sent by its attack clip.
  void Attack();

  Ref<Animator> anim;
  Ref<GameObject> bones;  ///< The body, which twitches.
};

}  // namespace kessfall
