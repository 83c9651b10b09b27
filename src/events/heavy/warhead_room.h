#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

class Lever;

/// The warhead room: keeps note of how its two levers stand, for gate B and for the save.
class room2nuclear : public Behaviour {
 public:
  bool AWEnabled = true;  ///< The warhead is armed: its lever is up.
  bool OWEnabled = true;  ///< The same for the reserve charge.
  Ref<Lever> AWLever, OWLever;

  /// Sets the flags, and the levers to match.
  void ChangeState(bool AW, bool OW);
  /// Sets the flags from the levers.
  void Check();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
};

}  // namespace kessfall
