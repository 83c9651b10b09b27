#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

class DoorScript;

/// Hangs the doors between rooms, over a few frames, while the loading screen counts from 60 to 100.
///
/// Every room carries a marker at each of its exits, so two doors come to stand in each doorway, and one of them goes.
/// A door with no twin leads nowhere: it is locked for good, and walled up behind.
class DoorSpawner : public Behaviour {
 public:
  Asset<Template> Door1;  ///< The light door.
  Asset<Template> Door2;  ///< The heavy door.
  Asset<Template> blindWall;

  void SpawnDoors();
  /// The same for restored rooms, which get the doors that their seed first gave them.
  Routine SpawnDoorsLoad();

  void Describe(Fields& fields) override;

 private:
  struct Placed {
    Ref<DoorScript> door;
    Ref<GameObject> marker;
  };

  Routine CheckDoorGeneration();
  void PlaceDoors(const Asset<Template>& source, std::string_view markerTag);
  void KeepOneOfEachPair(RandomStream& random);

  std::vector<Placed> doors;
};

}  // namespace kessfall
