#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;
class Lever;

/// The locked store in the deep stores. Any of its levers opens it, once.
class room3storage : public Behaviour {
 public:
  Ref<DoorScript> door;
  std::vector<Ref<Lever>> levers;

  void OpenDoor();

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
