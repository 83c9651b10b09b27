#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// A trigger volume before controls that are worked by looking at them. While the player is in it, the hand marker goes
/// to the control in the middle of the screen, and a tap works that one.
class AimZone : public Behaviour {
 public:
  bool rayEnabled = false;  ///< The player is in the volume.

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 protected:
  Ref<GameObject> Target() const { return target_; }

 private:
  /// The control that `seen` belongs to, if that is one of this zone's.
  virtual Ref<GameObject> ControlAt(GameObject& seen) const = 0;
  virtual void Operate(GameObject& control) = 0;

  void Update() override;
  void OnDisable() override { AimAt(nullptr); }
  bool HoldsMarker() const;
  void AimAt(Ref<GameObject> control);

  Ref<GameObject> target_;
};

}  // namespace kessfall
