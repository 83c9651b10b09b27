#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The splash of the boot scene. It fades into the loading screen, behind which the main menu loads.
class Startup : public Behaviour {
 private:
  void Start() override { StartRoutine(Run()); }
  Routine Run();
};

}  // namespace kessfall
