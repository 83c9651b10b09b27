#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"

namespace kessfall {

/// The player's eyelids: owns the cover that blacks the screen out.
class Blink : public Behaviour {
 public:
  bool blscreentime = false;  ///< A cover is up.
  Ref<Image> blackScreen;

  /// Blacks the screen out for `time` seconds, and then fades it back in.
  void EnableBlackScreenForTime(float time);

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  Routine BlackScreenWait(float timer);

  float blTime = 0;  ///< What is left of the fade.
};

}  // namespace kessfall
