#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// One of the dead that 049 has raised.
class Zombie049AI : public Behaviour {
 public:
  void Kill() { SetEnabled(false); }
};

}  // namespace kessfall
