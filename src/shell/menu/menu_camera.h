#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Swings the view behind the menus slowly from side to side.
class MainMenuCamera : public Behaviour {
 private:
  void Update() override;
};

}  // namespace kessfall
