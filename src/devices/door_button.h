#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;

/// A door's button, reader, scanner or keypad. While the player stands before it, which is on its -z side, the hand
/// marker is on it and a tap works it.
class testhand : public Behaviour {
 public:
  Ref<DoorScript> door;    ///< With none, the button is dead.
  bool key = false;        ///< A card reader.
  int elevFloor = 0;       ///< The elevator stop that it calls the cab to; 0 inside the cab.
  Ref<GameObject> zrn173;  ///< The statue, which now and then opens the door.

  /// Takes the hand marker again if the player is still here.
  void CheckObstacle();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDisable() override;

  /// Its door has no card reader and no elevator, so the computer and the statue can work it.
  bool HasPlainDoor() const;
  /// The player has come to it.
  void Arm();
  void MaybeSlam();
  void TakeHand();
  /// Gives up the hand marker, to another button that the player stands by if there is one.
  void HandOn();
  void RunUpdate();
  void exitT();

  bool exitButton = false;  ///< Frees the gates' inner doors where 079 has done so, or never can.
  Ref<BoxCollider> reach_;
  bool playerWithin_ = false;
};

}  // namespace kessfall
