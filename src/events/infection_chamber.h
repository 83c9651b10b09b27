#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The infection chamber. The heavy zone's checkpoints stay locked until its canister is shut.
class ZRN008 : public Behaviour {
 public:
  bool closed = false;
  float infection = 0;  ///< Of the player; 0 while they are healthy.

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
