/*
 * Checks the places that lie apart from the main floor, the tunnels and the forest, by asking for
 * walking paths and by using the doors that carry the player there and back. Rooms far from the
 * player may be switched off, so a test activates the target room before moving the player into
 * it. The forest is also built twice from one seed to show that it comes out alike.
 */
#include "devices/door.h"
#include "facility/generation/forest_generator.h"
#include "facility/level_hub.h"
#include "facility/room_activation.h"
#include "platform/navigation/navigation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using FarPlaces = ScenarioTest;

Vec3 PositionOf(std::string_view name) { return FindObject(name, Inactive::kInclude)->Position(); }

bool CanWalk(const Vec3& from, const Vec3& to) {
  // Movable obstacles don't count, and a path that gets only part of the way is a failure.
  return Navigation::FindPath(from, to, Navigation::Obstacles::kIgnore).status == PathStatus::kComplete;
}

// Looks among active doors only, so the room has to be on and must hold at least one door, as the
// minimum of an empty list is undefined.
void UseNearestDoor() {
  const auto distance = [](const Ref<DoorScript>& door) {
    return Distance(door->Position(), PlayerObject().Position());
  };
  std::ranges::min(FindComponents<DoorScript>(), {}, distance)->UseDoor(false, false);
}

TEST_F(FarPlaces, TheTunnelsJoinBothCabsAndKeepTheirRoomOn) {
  Do("new abc");
  const Vec3 cab = PositionOf("ElevatorDownFloor1");
  EXPECT_TRUE(CanWalk(cab, PositionOf("ElevatorDownFloor2")));

  // The room comes first, so there is a floor under the player when the position is set.
  ActivateRoomAt(cab);
  PlayerObject().SetPosition(cab + kUp * 1.5f);
  Do("wait 2");
  EXPECT_EQ(Do("state")["room"], "room2tunnel");
  EXPECT_NEAR(PlayerObject().Position().y, cab.y + 1.45f, 0.1f);
}

TEST_F(FarPlaces, TheForestLeadsFromOneSideOfItsRoomToTheOther) {
  Do("new abc");
  const Vec3 start = PositionOf("ZRN860SpawnPoint1");
  const Vec3 end = PositionOf("ZRN860SpawnPoint2");
  EXPECT_TRUE(CanWalk(start, end));
  // Aims 7 to either side and 2.5 up, so a path here would mean that the player could climb out of
  // the forest.
  for (const float side : {-7, 7}) EXPECT_FALSE(CanWalk(start, start + Vec3(side, 2.5f, -3))) << "up the bank";

  ActivateRoomAt(PositionOf("ZRN860Exit1"));
  PlayerObject().SetPosition(PositionOf("ZRN860Exit1"));
  RoomTemplates::instance->UseKeyCard = -1;
  UseNearestDoor();
  // The door moves the player at once, so the nearest door is now the one inside the forest and
  // the next use leads back.
  EXPECT_EQ(PlayerObject().Position(), start);
  UseNearestDoor();
  EXPECT_EQ(PlayerObject().Position(), PositionOf("ZRN860Exit1"));

  PlayerObject().SetPosition(end);
  UseNearestDoor();
  EXPECT_EQ(PlayerObject().Position(), PositionOf("ZRN860Exit2"));
}

TEST_F(FarPlaces, AForestBuiltAgainHasTheSamePlants) {
  const auto plantSizes = [] {
    std::vector<size_t> sizes;
    for (const auto& renderer : FindComponents<MeshRenderer>()) {
      // The index count stands for a plant mesh's size, and the lists are compared in the order
      // found.
      if (renderer->Owner().Name() == "Plants") sizes.push_back(renderer->mesh->indices.size());
    }
    return sizes;
  };
  Do("new abc");
  const std::vector<size_t> first = plantSizes();
  // Two empty lists would be equal too, so the first must hold plants, each with some geometry.
  EXPECT_THAT(first, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(0))));

  FindComponent<ForestGenerator>()->Generate(RoomTemplates::instance->GeneratorSeed);
  // Leaves time for the first forest's plants to go, so that they aren't counted with the new
  // ones.
  Do("wait 0.1");
  EXPECT_EQ(plantSizes(), first);
}

}  // namespace
}  // namespace kessfall
