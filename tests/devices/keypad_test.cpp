/*
 * Types codes at a locked tunnel door and checks what opens, what is refused and when the pad
 * gives the game back. The pad stops game time while it is up, so a time scale of 0 or 1 tells
 * whether it is open.
 */
#include "devices/keypad.h"

#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/elevator.h"
#include "devices/fitted_test.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

class KeypadTest : public FittedTest {
 protected:
  KeypadTest() { door = Enter("room2tunnel", {0, 0, -3}).Find("HallDoor")->GetComponent<DoorScript>(); }

  void Try(std::string_view code) {
    walker.Press(*door->GetComponentInChildren<testhand>());
    for (const char digit : code) Do("tap Key{}", digit);
    Do("tap KeyEnter");
  }

  Ref<DoorScript> door;
};

TEST_F(KeypadTest, TheMaintenanceCodeLeadsDownToTheTunnelsAndBack) {
  // The extra digit must be ignored once the code is complete.
  Try(Hub().MTCode + "7");
  ASSERT_TRUE(door->opened);
  EXPECT_EQ(Time::Scale(), 1);

  Elevator& elevator = Find<Elevator>();
  // Down first, then up again, with the roles of the two stops swapped on the way back.
  for (const float floor : {-65.0f, 0.0f}) {
    const bool down = floor < 0;
    walker.WalkTo((down ? elevator.point1 : elevator.point2)->Position());
    walker.Press(*(down ? elevator.door1 : elevator.door2)->Owner().Find("Body/BackButton")->GetComponent<testhand>());
    Do("wait 10");
    EXPECT_NEAR(PlayerObject().Position().y, floor + 1.45f, 0.1);
    walker.WalkTo((down ? elevator.point2 : elevator.point1)->TransformPoint({0, 0, -4}));
  }
}

TEST_F(KeypadTest, AWrongCodeBlinksAndCloses) {
  // Without its first digit the code is too short. The pad is still up after 4.1 seconds and gone
  // 0.2 later.
  Try(Hub().MTCode.substr(1));
  Do("wait 1");
  EXPECT_TRUE(Shows("Access denied"));
  Do("wait 3.1");
  EXPECT_EQ(Time::Scale(), 0);
  Do("wait 0.2");
  EXPECT_EQ(Time::Scale(), 1);

  door->keyCode = DoorScript::kNoValidCode;
  Try("0");
  Do("key Backspace");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(door->opened);
}

}  // namespace
}  // namespace kessfall
