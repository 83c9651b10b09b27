#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;

/// A cab with two stops. It doesn't move: each stop has a cab of its own, and a ride is a timer at whose end those
/// inside are put into the other one.
class Elevator : public Behaviour {
 public:
  Ref<DoorScript> door1, door2;
  Ref<GameObject> point1, point2;  ///< The middle of each cab's floor, with the door at -z.
  bool needTeleportNTF = false;    ///< It carries soldiers too.
  bool mt = false;                 ///< It leads to the tunnels, whose stop it finds by name.
  std::string p1;                  ///< Completes that name, or marks it as a gate's elevator.

  Ref<GameObject> zrn096SpawnPoint;  ///< Before the door of a gate's elevator.
  bool zrn096Spawned = false;        ///< 096 has caught up with it, and it never moves again.

  int i = 1;            ///< The stop that the cab is at: 1 or 2.
  float timer = -0.1f;  ///< Seconds until it arrives.
  bool time = false;    ///< A ride is counting down.
  bool opened = false;  ///< A call is waiting to be taken.
  bool played = true;   ///< This ride's sound has started.

  Ref<GameObject> Player;            ///< While they are in a cab.
  std::vector<Ref<GameObject>> NTF;  ///< The soldiers in a cab.

  bool IsTravelling() const { return timer > 0; }
  /// Sends the cab to its other stop, unless it is on its way already.
  void Call();
  /// After a restore: soon brings the cab to the stop that the player is at, if any.
  void SetFloor();
  /// 096 arrives as the door shuts, and breaks it open.
  void ZRN096GateElevatorTrigger();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void AddCabVolume(const GameObject& point);
  void LinkTunnelStop();
  /// Keeps the ride going while the room is switched off.
  void Coast();
  void Advance(float seconds);
  void Arrive();
  void CarryPlayer(const GameObject& from, GameObject& to);
  void CarrySoldiers(const GameObject& to);
  void sf();

  // gate_elevator.cpp
  bool IsHuntedBy096() const;
  Routine zrn096hit();
};

}  // namespace kessfall
