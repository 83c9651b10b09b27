/*
 * Types orders on the drink machine's on-screen keyboard in a real room and checks the cup, the
 * messages and when the panel closes. The fixture walks up and taps the machine, so each test
 * starts at the keyboard.
 */
#include "devices/dispenser.h"

#include "devices/fitted_test.h"
#include "platform/ui/widget.h"

namespace kessfall {
namespace {

class DispenserTest : public FittedTest {
 protected:
  DispenserTest() {
    Enter("room2cafeteria", {4, 0, 0});
    WalkTo({7.4f, 0, 0});
    // Where the space bar is about to be.
    Do("tap 500 140");
  }

  /// Taps the middle of each key's picture.
  void Press(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
      const Vec2 pixel = Hub().panel294->Find("Keyboard/" + key)->GetComponent<Widget>()->ScreenPosition();
      Do("tap {} {}", pixel.x, pixel.y);
    }
  }

  static bool IsOpen() { return Hub().panel294->IsActive(); }
};

TEST_F(DispenserTest, ServesOneCupAtATime) {
  // Deleting from an empty line does nothing, the second Delete removes the 1, and TEA remains.
  // The Z comes after the order is sent, so it must not count.
  Press({"Delete", "UpperT", "UpperE", "Key1", "Delete", "MiddleA", "Dispense", "LowerZ"});
  EXPECT_TRUE(Shows("DISPENSING..."));
  Do("wait 8");
  EXPECT_FALSE(IsOpen());

  // This tap takes the finished cup instead of opening the panel again.
  Tap();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(CellAt(0).cup.Name(), "tea");
  WalkTo({4, 0, 0});
  WalkTo({7.4f, 0, 0});
  Tap();
  EXPECT_TRUE(IsOpen());
}

TEST_F(DispenserTest, RefusesWhatItDoesNotKnowAndClosesOnlyWhileTyping) {
  Press({"LowerZ", "SpaceBar", "Lower-", "Key0"});
  EXPECT_EQ(Find<ZRN294>().input, "Z -0");
  Press({"Dispense"});
  // While the refusal is showing, Backspace must not close the panel. Four seconds later the line
  // is empty and it does.
  Do("key Backspace");
  EXPECT_TRUE(Shows("OUT OF RANGE"));
  Do("wait 4");
  EXPECT_EQ(Find<ZRN294>().input, "");
  Do("key Backspace");
  EXPECT_FALSE(IsOpen());
}

TEST_F(DispenserTest, AMissingSoundDoesNotLeaveThePanelOpen) {
  Hub().zrn294.push_back({.names = {"q"}, .dispenseSound = "dispense9"});
  Press({"UpperQ", "Dispense"});
  Do("wait 0.1");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(errors.Take().size(), 1);
}

TEST_F(DispenserTest, EveryDrinkCanBeTypedAndHasItsSounds) {
  for (const ZRN294CupsType& drink : Hub().zrn294) {
    for (const std::string& name : drink.names) {
      EXPECT_THAT(name, testing::MatchesRegex("[a-z0-9 -]+"));
      // Comparing addresses shows that no other drink answers to the same name.
      EXPECT_EQ(Hub().getCup(name), &drink) << name;
    }
    if (!drink.sound.empty()) PlayAtPlayer("SFX/ZRN/294/" + drink.sound);
    Find<ZRN294>().input = drink.Name();
    Find<ZRN294>().Dispense();
  }
}

}  // namespace
}  // namespace kessfall
