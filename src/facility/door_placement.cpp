/*
 * Turns the rooms' exit markers into doors in stages, a frame apart: light doors, heavy doors,
 * removal of the navigation aids, then the thinning out of pairs. The stages share the list of
 * placed doors, which is emptied at the start, and one random stream, so a change in the order or
 * number of draws changes which doors a seed gives.
 */
#include "facility/door_placement.h"

#include "devices/door.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/scene/scene.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

// Whole-number division makes 80 to 89 come out as 8, so about one door in ten starts open.
bool DrawStartsOpen(RandomStream& random) { return random.Range(0, 100) / 10 == 8; }

}  // namespace

KESSFALL_COMPONENT(DoorSpawner);

void DoorSpawner::Describe(Fields& fields) {
  fields.Required("Door1", Door1);
  fields.Required("Door2", Door2);
  fields.Required("blindWall", blindWall);
}

void DoorSpawner::SpawnDoors() { StartRoutine(CheckDoorGeneration()); }

Routine DoorSpawner::SpawnDoorsLoad() {
  LoadingStatus::SetProgress(50);
  return CheckDoorGeneration();
}

Routine DoorSpawner::CheckDoorGeneration() {
  // A stream of its own, so that a seed gives the same doors whatever else draws during these frames.
  RandomStream random(RoomTemplates::instance->GeneratorSeed);
  doors.clear();
  co_await EndOfFrame();

  LoadingStatus::SetProgress(60);
  PlaceDoors(Door1, tags::kDoor1Spawn);
  // Only the light doors are in the list yet; run after the heavy ones are placed, this would draw
  // for those too.
  for (const Placed& placed : doors) placed.door->opened = DrawStartsOpen(random);
  co_await EndOfFrame();

  LoadingStatus::SetProgress(70);
  PlaceDoors(Door2, tags::kDoor2Spawn);
  co_await EndOfFrame();

  LoadingStatus::SetProgress(80);
  for (const Ref<GameObject>& aid : FindAllWithTag(tags::kNavigationAid, Inactive::kInclude)) Destroy(aid);
  co_await EndOfFrame();

  LoadingStatus::SetProgress(90);
  KeepOneOfEachPair(random);
  co_await EndOfFrame();

  LoadingStatus::SetProgress(100);
  if (const Ref<GameObject> controls = RoomTemplates::instance->input) controls->SetActive(true);
}

void DoorSpawner::PlaceDoors(const Asset<Template>& source, std::string_view markerTag) {
  for (const Ref<GameObject>& marker : FindAllWithTag(markerTag, Inactive::kInclude)) {
    const auto door = Instantiate(source, marker->Position(), marker->Rotation())->GetComponent<DoorScript>();
    door->DoorGeneration = true;
    doors.push_back({door, marker});
  }
}

void DoorSpawner::KeepOneOfEachPair(RandomStream& random) {
  // A loop of its own, so that each door has its number before the first CDG runs.
  for (const Placed& placed : doors) placed.door->RandomForDoorGeneration = random.Range(1, 999'999'999);
  for (const Placed& placed : doors) {
    placed.door->CDG();
    if (!placed.door->NearestDoor) Instantiate(blindWall, placed.marker);
  }
}

}  // namespace kessfall
