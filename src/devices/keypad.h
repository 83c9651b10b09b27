#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;

/// The overlay on which the player types a door's code.
class KeyPadHUD : public Behaviour {
 public:
  Ref<DoorScript> door;

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
