#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// A cab with two stops.
class Elevator : public Behaviour {
 public:
  int i = 1;            ///< The stop that the cab is at: 1 or 2.
  float timer = -0.1f;  ///< Seconds until it arrives.
  bool time = false;    ///< A ride is counting down.
  bool opened = false;  ///< A call is waiting to be taken.
  bool played = true;   ///< This ride's sound has started.

  bool IsTravelling() const { return timer > 0; }
  /// Sends the cab to its other stop, unless it is on its way already.
  void Call();

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
