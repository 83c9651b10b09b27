/*
 * Checks small room events one at a time, with the player placed in a spawned copy or in the
 * facility's own room. Visit returns after half a second, when the room has had time to start.
 * Where a rule spans rooms, as with the single 096 or the task force, the test first clears or
 * reads the state that the rooms share.
 */
#include "creatures/zrn096.h"
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/entrance/watchers.h"
#include "events/light/bonded_store.h"
#include "events/light/fan_room.h"
#include "facility/level_object.h"

namespace kessfall {
namespace {

class SmallRooms : public FittedTest {
 protected:
  /// Adds a copy far from the facility, which may have none, and walks into it.
  void Visit(std::string_view name, const Vec3& floor) {
    Do("spawn {} 1000 0 1000", name);
    room = FindAllWithTag(name).back();
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * 1.45f));
    Do("wait 0.5");
  }
};

TEST_F(SmallRooms, TheDecontaminationLockOpensAgainEvenIfItIsSwitchedOffMeanwhile) {
  Visit("room2gw", {0, 0, 0});
  const DoorScript& door = *room->Find("NorthLockDoor")->GetComponent<DoorScript>();
  Do("wait 6");
  EXPECT_FALSE(door.opened);
  // Switched off while the lock is shut, the room has to open it all the same; otherwise the
  // player could be locked in.
  room->SetActive(false);
  Do("wait 2");
  EXPECT_TRUE(door.opened);
}

TEST_F(SmallRooms, TheFanDronesOnlyWhileItRuns) {
  Visit("room2_2", {0, 0, 0});
  room2_2& fan = Find<room2_2>();
  for (int change = 0; change < 2; ++change) {
    // Switching the fan room off and on may change the fan's state, so it is repeated, up to 500
    // times, until it does. As long as the state is unchanged the sound must match it. Two passes
    // cover both directions, from running to still or the reverse.
    const bool ran = fan.fan_enabled;
    for (int visit = 0; visit < 500 && fan.fan_enabled == ran; ++visit) {
      fan.Owner().SetActive(false);
      fan.Owner().SetActive(true);
      if (fan.fan_enabled == ran) {
        ASSERT_EQ(fan.GetComponent<AudioSource>()->IsPlaying(), ran);
      }
    }
    // Sound and blades follow the new state with a delay.
    Do("wait 10");
    EXPECT_EQ(fan.GetComponent<AudioSource>()->IsPlaying(), !ran);
    EXPECT_EQ(fan.GetComponent<RotateObject>()->speed, ran ? 0 : 50);
  }
}

TEST_F(SmallRooms, ABlinkLeavesOneDuckLookingAtThePlayer) {
  Visit("room2offices2", {0.4, 0, -7});
  for (int blink = 0; blink < 4; ++blink) {
    Do("key Space");
    // A copy of the list, so that erasing the hidden ducks leaves the room's own list whole.
    auto ducks = Find<room2offices2>().ducks;
    std::erase_if(ducks, [](const auto& duck) { return !duck->IsActive(); });
    ASSERT_EQ(ducks.size(), 1u);
    EXPECT_LT(Angle(ducks[0]->Forward(), Flattened(PlayerObject().Position() - ducks[0]->Position())), 1);
  }
}

TEST_F(SmallRooms, TwoSearchLocksMakeOne096) {
  // Any creature the facility already has would spoil the count. The wait lets the removal take
  // effect before the lock rooms look for one.
  for (const Ref<ZRN096AI>& creature : FindComponents<ZRN096AI>()) Destroy(creature->Owner());
  Do("wait 0.1");
  for (const int x : {1000, 1100}) Do("spawn lockroom2 {} 0 1000", x);
  Do("wait 0.5");
  ASSERT_EQ(FindComponents<ZRN096AI>().size(), 1u);
  EXPECT_TRUE(FindComponent<ZRN096AI>()->sitting);
}

TEST_F(SmallRooms, OneLeverOpensTheBondedStore) {
  Visit("room3storage", {-26.8, -20, -18.5});
  const room3storage& store = Find<room3storage>();
  AimAndTap(*store.levers[0]);
  EXPECT_TRUE(store.door->opened);
  EXPECT_FALSE(store.levers[1]->IsEnabled());
}

TEST_F(SmallRooms, TheHeavyCheckpointCallsTheTaskForceAndFollowsTheMaskToTheOffices) {
  // Held from the start and tested with IsActiveSelf, because the offices may be switched off
  // while the player is at the checkpoint.
  const Ref<GameObject> event = FindWithTag("room2offices", Inactive::kInclude)->GetComponent<LevelObject>()->Event;
  Enter("checkpoint2", {0, 0, 6});
  EXPECT_FALSE(Hub().ntf_spawned);
  Enter("checkpoint2", {0, 0, 0});
  EXPECT_TRUE(Hub().ntf_spawned);
  EXPECT_FALSE(event->IsActiveSelf());

  FindWithTag("room035", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = 2;
  // Steps back to the edge first, so that the next line is a new entry into the middle, now with
  // room035 at 2.
  Enter("checkpoint2", {0, 0, 6});
  Enter("checkpoint2", {0, 0, 0});
  EXPECT_TRUE(event->IsActiveSelf());
}

}  // namespace
}  // namespace kessfall
