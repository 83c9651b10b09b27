#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// Dims the light maps, the glowing materials, the `Light`s and the lens flares on and below its object: the power
/// switch of a room. Ambient light stays.
class LightDimmer : public Component {
 public:
  float level = 1;  ///< 0 is off and 1 as built.

  /// What the running dimmers leave of the light that `object` gives.
  static float LevelAt(const GameObject& object);

  void SetLevel(float value) { level = value; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
