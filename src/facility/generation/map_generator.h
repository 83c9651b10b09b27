#pragma once

#include <vector>

#include "facility/generation/plan.h"
#include "facility/room.h"

namespace kessfall {

/// Turns a seed into the facility, which it builds below its own object.
class MapGenerator : public Behaviour {
 public:
  int randomSeed = 0;
  std::vector<Ref<Rooms>> spawnedRooms;  ///< In placing order.

  /// Places a row of rooms each frame, and at last the forest.
  Routine CreateMap();
  /// For rooms laid out by hand: adds the rest of what the seed gives, the codes, the tunnels and the forest.
  void CompleteMap() const;

  void Describe(Fields& fields) override;

 private:
  void CreateRoom(const PlannedRoom& planned, RandomStream& random);
};

/// For rooms that the generator didn't place: digs the tunnels that a facility of this seed has.
void RebuildTunnels(const GameObject& rooms, int seed);

}  // namespace kessfall
