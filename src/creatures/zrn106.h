#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 106.
class ZRN106AI : public Behaviour {
 public:
  bool captured = false;  ///< It is back in its chamber.

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
