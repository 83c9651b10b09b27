// `survey` checks on the navigation mesh that the running level hangs together, with every door taken as open.
#include <algorithm>

#include "drive/command.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

/// From a door marker to the floor just inside its room.
constexpr float kInsideTheDoor = 1.2f;
/// A path that ends further than this from its goal has only got near it.
constexpr float kArrival = 1;

bool CanWalk(const Vec3& from, const Vec3& to) {
  const NavPath path = Navigation::FindPath(from, to, Navigation::Obstacles::kIgnore);
  return path.status == PathStatus::kComplete && Distance(Flattened(path.corners.back()), Flattened(to)) < kArrival;
}

bool AreJoined(std::string_view first, std::string_view second) {
  const Ref<GameObject> from = FindObject(first, Inactive::kInclude);
  const Ref<GameObject> to = FindObject(second, Inactive::kInclude);
  return from && to && CanWalk(from->Position(), to->Position());
}

/// Where the player can be without passing a wall: at the start, and on either side of the forest.
std::vector<Vec3> StartingPoints() {
  std::vector<Vec3> points{FindWithTag(tags::kPlayerSpawn, Inactive::kInclude)->Position()};
  for (const char* name : {"ZRN860Exit1", "ZRN860Exit2"}) {
    if (const auto exit = FindObject(name, Inactive::kInclude)) points.push_back(exit->Position());
  }
  return points;
}

void ListUnreachableDoorways(Json& faults) {
  const std::vector<Vec3> starts = StartingPoints();
  for (const std::string_view tag : {tags::kDoor1Spawn, tags::kDoor2Spawn}) {
    for (const Ref<GameObject>& marker : FindAllWithTag(tag, Inactive::kInclude)) {
      const Vec3 goal = marker->Position() - marker->Forward() * kInsideTheDoor;
      if (std::ranges::any_of(starts, [&](const Vec3& start) { return CanWalk(start, goal); })) continue;
      const Ref<Rooms> room = marker->GetComponentInParent<Rooms>();
      faults.push_back(fmt::format("{} of {} at {}, {}", marker->Name(), room->roomName, room->x, room->z));
    }
  }
}

Json Survey(Driver&, Arguments& arguments) {
  arguments.End();
  if (!FindComponent<Rooms>(Inactive::kInclude)) throw std::runtime_error("no level is running");
  Json faults = Json::array();
  ListUnreachableDoorways(faults);
  if (!AreJoined("ElevatorDownFloor1", "ElevatorDownFloor2"))
    faults.push_back("one of the tunnels' elevators from the other");
  if (!AreJoined("ZRN860SpawnPoint1", "ZRN860SpawnPoint2")) {
    faults.push_back("one of the forest's doors from the other");
  }
  return {{"unreachable", faults}};
}

const Commands kCommands{{"survey", Survey}};

}  // namespace
}  // namespace kessfall::drive
