// The rooms whose levers open the way out of the facility.
#include "creatures/zrn049.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/heavy/computer_room.h"
#include "events/heavy/warhead_room.h"
#include "events/light/surveillance_room.h"
#include "facility/level_object.h"

namespace kessfall {
namespace {

// Shares the check for whether a door's button is connected, which is how these tests see that a
// way out has opened.
class WayOutRooms : public FittedTest {
 protected:
  static bool Works(std::string_view door) {
    // A button without a door does nothing when used, so its `door` reference tells whether it
    // works. The door must exist and have a button beneath it, though its room may be switched
    // off.
    return static_cast<bool>(FindObject(door, Inactive::kInclude)->GetComponentInChildren<testhand>()->door);
  }
};

TEST_F(WayOutRooms, TheSurveillanceRoomLets049OutAndItsLeverLiftsTheLockDown) {
  ASSERT_FALSE(FindComponent<ZRN049AI>());
  Enter("room2sl", {8.6, 3.2, 7});
  const Ref<ZRN049AI> creature = FindComponent<ZRN049AI>();
  ASSERT_TRUE(creature);
  EXPECT_FALSE(creature->canMove);
  EXPECT_TRUE(room->Find("ControlDoor")->GetComponent<DoorScript>()->opened);

  AimAndTap(*Find<room2sl>().lever);
  EXPECT_FALSE(Hub().lczlockdown);
  Do("wait 18");
  EXPECT_TRUE(creature->canMove);
  EXPECT_EQ(creature->voice->volume, 1);

  // The creature is removed before saving, so the lever has to stay spent in the restored game
  // without it. The short wait lets the removal take effect first.
  Destroy(creature->Owner());
  Do("wait 0.1");
  Do("save");
  Do("load drive");
  EXPECT_FALSE(FindComponent<room2sl>()->lever->IsEnabled());
}

TEST_F(WayOutRooms, TheComputerFreesTheGatesOnceItHasSpokenAndHasItsDoorsBack) {
  Enter("room079", {0, -2.4, 4});
  Lever& control = *FindObject("RDC_ccont", Inactive::kInclude)->GetComponent<Lever>();
  // A reference, so later checks see the number as it changes. Like `control`, it belongs to this
  // game and isn't used after the load below.
  const int& progress = Find<LevelObject>().EventState;
  const auto chamberOpens = [&] { return Find<room079>().door->GetComponentInChildren<testhand>()->door != nullptr; };
  EXPECT_EQ(progress, room079::kLocked);
  // Each use flips the lock on the chamber, ending unlocked as the speech needs, while the gate
  // stays dead throughout.
  for (const bool unlocked : {true, false, true}) {
    control.Use();
    EXPECT_EQ(chamberOpens(), unlocked);
    EXPECT_FALSE(Works("GateAContDoor"));
  }

  // Stepping back and coming in again is what starts the speech, now that the chamber is unlocked.
  Enter("room079", {0, -2.4, -1});
  Enter("room079", {0, -2.4, 4});
  EXPECT_EQ(progress, room079::kSpeaking);
  // Cutting the speech short must not let its end undo the bargain.
  control.Use();
  Do("wait 40");
  // Gives the computer its doors back; the gates are expected to be freed only with both the
  // speech over and this done.
  control.Use();
  EXPECT_EQ(progress, room079::kGatesFreed);
  EXPECT_TRUE(Works("GateAContDoor"));
  EXPECT_TRUE(Works("GateBContDoor"));

  Do("save");
  Do("load drive");
  Do("wait 3");
  EXPECT_TRUE(Works("GateAContDoor"));
}

TEST_F(WayOutRooms, TheWarheadFollowsItsLeverAtOnce) {
  Enter("room2nuke", {-2, 20, -5.6});
  const room2nuclear& warhead = Find<room2nuclear>();
  ASSERT_TRUE(warhead.AWEnabled);
  AimAndTap(*warhead.AWLever);
  // Checked without a wait, so the change has to come with the lever's use. The second flag must
  // not follow it.
  EXPECT_FALSE(warhead.AWEnabled);
  EXPECT_TRUE(warhead.OWEnabled);
}

}  // namespace
}  // namespace kessfall
