#pragma once

#include <array>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Sits on each room's trigger box, and keeps only the player's room and its four neighbours switched on.
class RoomSHOpt : public Behaviour {
 public:
  Ref<GameObject> originalObject;            ///< The room.
  std::array<Ref<GameObject>, 4> nearRooms;  ///< West, east, south and north of it.
  bool isHere = false;                       ///< The player is in the box.

  /// Once every room is placed: finds the neighbours, and switches the room off unless the player is in it.
  void waitforgeneration();
  /// While the player is here, switches the neighbours on and the last room's other neighbours off.
  void updRooms();
  /// Whether a box, in the world, reaches into this one.
  bool Touches(const Bounds& box) const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void FindNeighbours();
  bool HoldsPlayer() const;
  void Leave();
};

/// Once every room has started: leaves only the player's switched on.
void StartRoomActivation();

/// Before the player is put at `position` from afar: switches on the room that holds it, whose neighbours follow.
void ActivateRoomAt(const Vec3& position);

}  // namespace kessfall
