#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// On the camera: smears each frame into those before it.
class MotionBlur : public Behaviour {
 public:
  static constexpr float kMostBlur = 0.92f;

  float blurAmount = 0.8f;  ///< The share of the earlier frames.
  bool inPD = false;        ///< Wearing off, as after the arrival in the pocket dimension.

  /// A heavy blur that wears off in half a minute.
  void InPD();

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDisable() override;
  void WearOff();

  bool extraBlur = false;
};

}  // namespace kessfall
