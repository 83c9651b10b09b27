// The refining machine's controls.
#pragma once

#include "devices/aim_zone.h"

namespace kessfall {

class ZRN914;

/// Something on the panel that turns about its z axis.
class RefinerControl : public Behaviour {
 public:
  float rotationZ = 0;  ///< The tangent of half its angle.

  virtual void Use() = 0;

  void Describe(Fields& fields) override;

 protected:
  void TurnTo(float z);

  Ref<ZRN914> zrn;
};

/// Moves the setting on by one.
class ZRN914knob : public RefinerControl {
 public:
  void Use() override;
};

/// Starts a cycle, and springs back half way through it.
class ZRN914key : public RefinerControl {
 public:
  void Use() override;

 private:
  void SpringBack() { TurnTo(0); }
};

/// Aims at the knob and the key. While the machine works, the marker can only stay or leave.
class ZRN914Ray : public AimZone {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> ControlAt(GameObject& seen) const override;
  void Operate(GameObject& control) override { control.GetComponent<RefinerControl>()->Use(); }

  Ref<ZRN914> zrn;
};

}  // namespace kessfall
