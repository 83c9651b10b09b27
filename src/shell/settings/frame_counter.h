#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Shows the frame rate on the `Label` of its object.
class FrameCounter : public Behaviour {
 private:
  void Update() override;

  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace kessfall
