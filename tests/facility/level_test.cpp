/*
 * Checks whole facilities in a running game: that a seed and a script repeat exactly, that doors
 * and walls match the doorways, that only nearby rooms are on, and that the player has a floor and
 * is held while loading. The tests move the player by switching on the rooms at the target before
 * setting the position. The last test needs no facility and lays out a few made-up rooms to try
 * the overlap repair alone.
 */
#include "devices/door.h"
#include "events/opening/wake_up.h"
#include "facility/generation/overlap_repair.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/room_activation.h"
#include "facility/tags.h"
#include "platform/physics/physics.h"
#include "player/player.h"
#include "shell/loading_screen.h"
#include "shell/menu/main_menu.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using testing::IsEmpty;

// Lists doors as text, so that a list outlives a restart, and finds rooms whether they are on or
// off.
class Level : public ScenarioTest {
 protected:
  /// The doors between rooms, with their kind and state.
  static std::vector<std::string> Doors() {
    std::vector<std::string> doors;
    for (const Ref<DoorScript>& door : FindComponents<DoorScript>(Inactive::kInclude)) {
      // Doors that belong to a room itself are left out.
      if (!door->DoorGeneration) continue;
      doors.push_back(fmt::format("{} {} {} {}", door->Name(), door->Position().x, door->Position().z, door->opened));
    }
    return doors;
  }

  static Ref<Rooms> RoomNamed(std::string_view name) {
    return FindWithTag(name, Inactive::kInclude)->GetComponent<Rooms>();
  }

  void GoTo(const Rooms& room) {
    // Every room sent here needs an "ExitPoint". The wait afterwards gives the game time to notice
    // which room the player is in.
    const Vec3 place = room.Owner().Find("ExitPoint")->Position();
    ActivateRoomAt(place);
    PlayerObject().SetPosition(place);
    Do("wait 0.5");
  }
};

TEST_F(Level, ASeedGivesTheSameRoomsAndDoorsAtAnyFrameRate) {
  Do("new NO");
  const drive::Json level = Do("level");
  const auto doors = Doors();
  for (const int fps : {30, 90}) {
    // The frame rate doubles as the random seed, so the runs differ in both and only the text of
    // the seed stays the same.
    Restart({.fps = fps, .randomSeed = static_cast<uint32_t>(fps)});
    Do("new NO");
    EXPECT_EQ(Do("level")["rooms"], level["rooms"]) << fps;
    EXPECT_EQ(Do("level")["forest"], level["forest"]) << fps;
    EXPECT_EQ(Doors(), doors) << fps;
  }
}

TEST_F(Level, TheSameScriptGivesTheSameBytes) {
  const auto play = [this] {
    Restart();
    std::string answers;
    for (const char* line :
         {"new 7z4hs", "move 0.3 1", "wait 3", "key LeftShift", "wait 12", "state", "level", "inspect DoorScript"}) {
      // Keeps each answer in full, so any difference in any of them shows up in the comparison.
      answers += driver->Execute(line).dump();
    }
    return answers;
  };
  play();  // The first run leaves settings behind.
  EXPECT_EQ(play(), play());
}

TEST_F(Level, EverythingCanBeReachedOnFoot) {
  Do("new ac507za");
  EXPECT_THAT(Do("survey")["unreachable"], IsEmpty());
}

TEST_F(Level, EachDoorwayHasOneDoorAndOneThatLeadsNowhereIsWalledUp) {
  Do("new NO");
  // Markers at the same x and z are one doorway and count once, which works because their
  // positions agree exactly.
  std::set<std::pair<float, float>> doorways;
  for (const auto tag : {tags::kDoor1Spawn, tags::kDoor2Spawn}) {
    for (const auto& marker : FindAllWithTag(tag, Inactive::kInclude))
      doorways.emplace(marker->Position().x, marker->Position().z);
  }
  EXPECT_EQ(Doors().size(), doorways.size());

  int sealed = 0;
  for (const Ref<DoorScript>& door : FindComponents<DoorScript>(Inactive::kInclude)) {
    if (!door->DoorGeneration || door->keyCode != DoorScript::kNoValidCode) continue;
    ++sealed;
    const GameObject& leaf = door->Owner();
    // Switches on the room 2 behind the door, since the ray can hit only what is active. The wall
    // must then stand within 1 in front of the door.
    ActivateRoomAt(leaf.Position() - leaf.Forward() * 2.0f + kUp);
    EXPECT_TRUE(Physics::Raycast(leaf.Position() + kUp, leaf.Forward(), 1, LayerMask{Layer::kDefault}));
  }
  // Without a sealed door the loop would have checked nothing.
  EXPECT_GT(sealed, 0);
}

TEST_F(Level, OnlyThePlayersRoomAndItsNeighboursAreOnAndEachIsFoundOnce) {
  Do("new NO");
  Do("wait 0.5");
  const Ref<Rooms> closets = RoomNamed("room2closets");
  for (const Ref<Rooms>& here : {closets, RoomNamed("room2nuke"), closets}) {
    GoTo(*here);
    for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
      // On exactly when the centre is within one cell, so the four direct neighbours are on and a
      // diagonal one, about 1.41 cells away, is off.
      EXPECT_EQ(room->Owner().IsActive(), Distance(room->Position(), here->Position()) <= kCellSize) << room->roomName;
    }
    EXPECT_EQ(Do("state")["room"], here->roomName);
    EXPECT_EQ(Do("state")["zone"], here == closets ? kLightZone : kHeavyZone);
  }
  // The second visit to the closets must not count again: one room before the loop and two
  // different ones in it make 3.
  EXPECT_EQ(RoomTemplates::instance->roomsFounded, 3);
  EXPECT_TRUE(closets->GetComponent<LevelObject>()->found);
  EXPECT_FALSE(RoomNamed("room049")->GetComponent<LevelObject>()->found);
}

TEST_F(Level, APlayerPutInAFarDoorwayHasAFloor) {
  Do("new NO");
  const Vec3 doorway = RoomNamed("room2nuke")->Owner().Find("SouthDoor")->Position() + kUp * 1.5f;
  ActivateRoomAt(doorway);
  PlayerObject().SetPosition(doorway);
  Do("wait 2");
  EXPECT_GT(PlayerObject().Position().y, 1);
}

TEST_F(Level, HoldsThePlayerOnTheMarkWhileTheLoadingScreenWaitsForAKey) {
  for (const bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "with the opening" : "without it");
    Do("menu");
    Do("tap NewGame");
    // Tapped only if the switch isn't as wanted, because a tap flips it and the first pass may
    // have changed it.
    if (FindComponent<GameStart>()->intro->IsOn() != opening) Do("tap Intro");
    Do("tap Start");
    driver->WaitUntil(LoadingStatus::IsReady, 60, "the end of loading");
    // The opening's set, and with it its floor, stays off until the key.
    const Ref<GameObject> mark =
        opening ? FindComponent<WakeUp>(Inactive::kInclude)->spawnPoint : FindWithTag(tags::kPlayerSpawn);
    ASSERT_TRUE(mark);

    // Pushes to walk all through the wait, so a player who wasn't held would have left the mark.
    Do("move 1 1");
    Do("wait 30");
    EXPECT_EQ(PlayerObject().Position(), mark->Position());
    // Let go before the key, or the player would walk off as soon as the game begins.
    Do("move 0 0");
    Do("tap PressAnyKey");
    Do("wait 3");
    EXPECT_NEAR(PlayerObject().Position().y, mark->Position().y, 0.5f);
  }
}

using OverlapRepair = EngineTest;

TEST_F(OverlapRepair, TurnsAStraightRoomRoundAndExchangesOthers) {
  // A reach of 10 makes the box 30 long with its centre at 5, so it runs from -10 to 20 and sticks
  // out on the +x side only. With no reach it runs from -10 to 10.
  Define(R"(
    room:
      params: {shape: 1, reach: 0}
      Rooms: {roomName: room, Shape: $shape}
      AmbienceRoom: {roomName: room}
      BoxCollider: {isTrigger: true, center: [$(reach / 2), 0, 0], size: [$(20 + reach), 5, 20]}
    wideHall: {from: room, with: {shape: 2, reach: 10}}
    wideEnd: {from: room, with: {reach: 10}}
    corner: {from: room, with: {shape: 3}}
  )");
  const auto place = [](const char* name, Cell cell) {
    return Instantiate(Content::Get<Template>(name), CellCenter(cell))->GetComponent<Rooms>();
  };
  // Each wide room has a corner on its +x side, where its box sticks out; the plain room stands
  // alone.
  const std::vector rooms{place("wideHall", {1, 1}), place("corner", {2, 1}), place("wideEnd", {1, 3}),
                          place("corner", {2, 3}), place("room", {7, 7})};
  CheckOverlap(rooms);
  // Half a turn makes the hall's box run from -20 to 10, away from the corner, and a straight room
  // still fits its doorways.
  EXPECT_EQ(rooms[0]->Owner().EulerAngles().y, 180);
  // A dead end can't be turned without losing its doorway, so it changes places with the other
  // room of its shape.
  EXPECT_EQ(CellOfRoom(rooms[2]->Position()), Cell(7, 7));
  EXPECT_EQ(CellOfRoom(rooms[4]->Position()), Cell(1, 3));
}

}  // namespace
}  // namespace kessfall
