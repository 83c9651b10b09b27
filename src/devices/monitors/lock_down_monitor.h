#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Blinks at a checkpoint for as long as its lock-down holds, and then shows the all-clear for good.
class LockDownMonitor : public Behaviour {
 public:
  void ChangeMat();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void miniUpdate();
  bool IsLockedDown() const;

  Ref<GameObject> m1, m2;  ///< Shown by turns.
  Ref<GameObject> clear;
  int zone = 1;  ///< 1 is the light zone's lock-down; any other, the infection chamber's.
};

}  // namespace kessfall
