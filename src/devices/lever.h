#pragma once

#include "devices/aim_zone.h"

namespace kessfall {

/// A lever on a wall, which is either up or down.
class Lever : public Behaviour {
 public:
  float rotationX = -90;    ///< In degrees.
  float maxRotation = 90;   ///< Up.
  float minRotation = -90;  ///< Down.
  bool usable = true;

  bool ccont = false;     ///< It switches remote door control: on while it is down.
  bool zrn895 = false;    ///< It switches the coffin's camera feed: on while it is up.
  int ZRN106LeverID = 0;  ///< Tells the levers of one room apart; `onUse` is given it.
  Callback onUse;         ///< The room's script, called with the new angle in place.

  bool IsUp() const { return rotationX == maxRotation; }
  bool IsDown() const { return rotationX == minRotation; }

  /// Throws it to its other end; from anywhere between the two, up.
  void Use();
  /// Without a sound, and without telling the room.
  void SetAngle(float angle);
  /// Switches it together with its collider. Out of play, it can't be aimed at.
  void SetInPlay(bool inPlay);
  static float ClampAngle(float angle, float min, float max);

  void Describe(Fields& fields) override;

 private:
  void Start() override { Pose(rotationX); }
  void Pose(float angle);
  Routine Swing(float from);
  void ApplyDoorControl() const;

  Ref<GameObject> handle;  ///< What turns.
};

/// Aims at the levers beside and above it: those within its parent.
class LeverRay : public AimZone {
 private:
  Ref<GameObject> ControlAt(GameObject& seen) const override;
  void Operate(GameObject& control) override { control.GetComponent<Lever>()->Use(); }
};

}  // namespace kessfall
