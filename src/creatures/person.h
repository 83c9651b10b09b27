#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Marks someone that the best night vision lists by name.
class NPC : public Behaviour {
 public:
  std::string NPCName;

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
