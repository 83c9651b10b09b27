#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// A trigger on one side of a checkpoint, which announces the zone that lies on that side.
class ZoneChanged : public Behaviour {
 public:
  int zone = 1;  ///< Counted from 1.

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  /// A voice from the heavy zone, once in a game.
  void pl();
};

}  // namespace kessfall
