// The chamber of 106 and the server hall.
#include "creatures/zrn096.h"
#include "creatures/zrn106.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/heavy/lure_chamber.h"
#include "events/heavy/server_room.h"
#include "facility/level_object.h"

namespace kessfall {
namespace {

class LureChamber : public FittedTest {
 protected:
  // Every test of this fixture starts at the same spot in room106, aimed at what Tap presses.
  LureChamber() { Enter("room106", {1, 0, -4.2}); }

  static ZRN106Room& Chamber() { return *FindComponent<ZRN106Room>(Inactive::kInclude); }
  static ZRN106AI& Creature() { return *FindComponent<ZRN106AI>(); }

  void PressAndAwaitAnswer() {
    Tap();
    // The answer must not come within 24 seconds, and has to come within about 17 more. Polling by
    // the second keeps the waits that follow close to the moment of the answer.
    Do("wait 24");
    ASSERT_FALSE(Chamber().cantrun);
    for (int second = 0; second < 17 && !Chamber().cantrun; ++second) Do("wait 1");
    ASSERT_TRUE(Chamber().cantrun);
  }
};

TEST_F(LureChamber, TheMagnetHolds106ForAsLongAsItIsOn) {
  PressAndAwaitAnswer();
  Chamber().magnet->Use();
  // Saved with the magnet on, so the hold has to survive the restore as well as the 15 seconds
  // after it.
  Do("save");
  Do("load drive");
  Do("wait 15");
  EXPECT_TRUE(Creature().captured);
  EXPECT_FALSE(Creature().gotoplayer);

  Chamber().magnet->Use();
  Do("wait 1.5");
  EXPECT_FALSE(Creature().captured);
  EXPECT_TRUE(Creature().gotoplayer);
}

TEST_F(LureChamber, TooEarlyBrings106ToThePlayerAndCatchesNothing) {
  // The magnet is already on when the call goes out, and that must spoil the catch.
  Chamber().magnet->Use();
  PressAndAwaitAnswer();
  Do("wait 15");
  EXPECT_TRUE(Creature().gotoplayer);
  EXPECT_FALSE(Creature().captured);
}

TEST_F(LureChamber, TooLateBrings106ToThePlayer) {
  PressAndAwaitAnswer();
  // The magnet stays off. The creature holds back for 12 seconds after the answer and is after the
  // player by 15.5.
  Do("wait 12");
  EXPECT_FALSE(Creature().gotoplayer);
  Do("wait 3.5");
  EXPECT_TRUE(Creature().gotoplayer);
}

class ServerHall : public FittedTest {
 protected:
  ServerHall() { Enter("room2servers", {0, 0, -7}); }

  static room2servers& Hall() { return *FindComponent<room2servers>(Inactive::kInclude); }
  static DoorScript& Door() { return *Hall().doors.front(); }
  static bool DoorWorks() { return static_cast<bool>(Door().GetComponentInChildren<testhand>()->door); }
};

TEST_F(ServerHall, ShutsThePlayerInWith096UntilAllThreeLeversArePulled) {
  Do("wait 30");
  EXPECT_EQ(FindComponents<ZRN096AI>().size(), 1u);
  ASSERT_TRUE(Door().opened);
  WalkTo({-6, 0, -7});
  EXPECT_FALSE(Door().opened);
  // The door is checked before each pull, so it has to stay dead with none, one and two levers
  // pulled, and works only after the third.
  for (const Ref<Lever>& lever : {Hall().generatorLever, Hall().fuelPumpLever, Hall().powerLever}) {
    EXPECT_FALSE(DoorWorks());
    lever->Use();
  }
  EXPECT_TRUE(DoorWorks());
  Do("save");
  Do("load drive");
  EXPECT_TRUE(DoorWorks());
  // Putting a single lever back takes the door away again, even after a restore.
  Hall().fuelPumpLever->Use();
  EXPECT_EQ(Hall().GetComponentInParent<LevelObject>()->EventState, 212);
  EXPECT_FALSE(DoorWorks());
}

TEST_F(ServerHall, PlaysItsSceneOutWhenThePlayerLeaves) {
  Do("wait 3");
  Enter("start", {0, 0, -1});
  // Three seconds inside and 27 outside make the same 30 as in the test above, so the scene must
  // reach the same point with the hall switched off.
  Do("wait 27");
  ASSERT_FALSE(Hall().Owner().IsActive());
  EXPECT_TRUE(Door().opened);
  EXPECT_EQ(FindComponents<ZRN096AI>().size(), 1u);
}

}  // namespace
}  // namespace kessfall
