#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

class MotionBlur;
class ZRN173AI;

/// On the player's root: the slow swelling of the view near the statue, with blood loss, and at gate A.
class Zoom : public Behaviour {
 public:
  /// Further off than this, the statue has no effect.
  static constexpr float kStatueRange = 4;

  Ref<ZRN173AI> zrn173;
  bool gateA = false;

  /// For the rest of the level, acts as if the statue were this near. 0 does nothing.
  void FakeZoom(float dis);
  /// Measures the statue again.
  void EndFakeZoom() { zoom = false; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void MeasureStatue();
  void DreadStatue(float strength);

  Ref<MotionBlur> blur;
  float dist = kStatueRange;
  float currentZoom = 0;
  float currentBlur = 0;
  bool zoom = false;  ///< `dist` is faked.
};

}  // namespace kessfall
