/*
 * Throws levers by tapping and by calling them directly, and checks that aim, reach and `usable`
 * decide, and that the hub's flags follow.
 */
#include "devices/lever.h"

#include "devices/device_test.h"
#include "player/screen_marker.h"

namespace kessfall {
namespace {

class LeverTest : public DeviceTest {
 protected:
  /// At eye height, facing the player.
  Lever& Hang(float x = 0) { return *Place("lever", {x, 2.45f, 2}, 180)->GetComponent<Lever>(); }
};

TEST_F(LeverTest, ATapThrowsOnlyTheLeverThatIsAimedAt) {
  Lever& ahead = Hang();
  const Lever& beside = Hang(1);
  Wait(0.1);
  Tap();
  Wait(0.3);
  EXPECT_TRUE(ahead.IsUp());
  EXPECT_TRUE(beside.IsDown());
  EXPECT_GT(ahead.Owner().Find("Pivot/Handle")->TransformPoint(-kForward).y, ahead.Position().y + 0.9f);

  ahead.usable = false;
  Tap();
  EXPECT_TRUE(ahead.IsUp());

  ahead.usable = true;
  GoTo({0, 1.45f, -3});
  EXPECT_FALSE(ttt::HandMarker()->objectToFollow);
  Tap();
  EXPECT_TRUE(ahead.IsUp());
}

TEST_F(LeverTest, SwitchesTheLevelsFlagsEvenWithNoComputerRoom) {
  Lever& lever = Hang();
  lever.ccont = lever.zrn895 = true;
  // Setting the angle moves the lever without counting as a use, so neither flag may change.
  lever.SetAngle(90);
  lever.SetAngle(0);
  EXPECT_FALSE(hub.RDCEnabled);
  EXPECT_FALSE(hub.RDCUsed);

  // The lever hangs down at first, so the first use raises it. Up turns the computer off and the
  // video on; down does the reverse.
  for (const bool up : {true, false}) {
    lever.Use();
    EXPECT_EQ(lever.IsUp(), up);
    EXPECT_EQ(hub.RDCEnabled, !up);
    EXPECT_EQ(hub.zrn895video, up);
    EXPECT_TRUE(hub.RDCUsed);
  }
}

}  // namespace
}  // namespace kessfall
