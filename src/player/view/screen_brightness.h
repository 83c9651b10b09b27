#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// On the camera: scales the brightness of its picture.
class ScreenBrightness : public Behaviour {
 public:
  float brightness = 1;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override { Show(brightness); }
  void OnDisable() override { Show(1); }
  void Show(float value) const;
};

}  // namespace kessfall
