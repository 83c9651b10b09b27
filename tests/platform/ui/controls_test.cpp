// The kit's controls, worked through the driver on the sample scene.
#include "drive/playing.h"
#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_list.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/ui.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using drive::IsVisible;
using Phase = PointerEvent::Phase;

class ControlsTest : public ScenarioTest {
 protected:
  ControlsTest() { Do("scene Widgets"); }

  template <class T>
  static T& The(std::string_view name) {
    // Nothing is checked here, so an object of that name has to exist and carry a T.
    return *FindObject(name)->GetComponent<T>();
  }
  static Vec2 Middle(std::string_view name) { return The<Widget>(name).ScreenRect().Center(); }
  void Mouse(Phase phase, Vec2 position) { drive::Feed(*driver, PointerEvent{phase, position}); }
  void Drag(std::string_view name, Vec2 by) { drive::DragBetween(*driver, Middle(name), Middle(name) + by); }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOnItAndTheWorldSeesNothing) {
  int clicks = 0;
  for (const char* name : {"Back", "Locked"}) The<Button>(name).onClick.Listen(The<Button>(name), [&] { ++clicks; });
  Do("tap Back");
  Do("tap Locked");
  EXPECT_EQ(clicks, 1);

  Mouse(Phase::kPress, Middle("Back"));
  // The press counts as some key going down, but since a control took it the world is not told of
  // a pointer. The release belongs to that same press, wherever it happens, and stays hidden from
  // the world too.
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_EQ(Ui::Hovered()->Name(), "Back");
  Mouse(Phase::kRelease, {5, 5});
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_EQ(clicks, 1);

  // The other way round, a press that began on free ground is the world's to its end, and letting
  // go over Back is no click.
  Mouse(Phase::kPress, {5, 5});
  EXPECT_TRUE(Input::PointerDown());
  Mouse(Phase::kRelease, Middle("Back"));
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  std::vector<bool> changes;
  The<Toggle>("First").onChange.Listen(The<Toggle>("First"), [&](bool on) { changes.push_back(on); });
  for (const char* name : {"First", "First", "Second"}) Do("tap {}", name);
  // The second tap on First finds it on and changes nothing, as the group keeps one on; the tap on
  // Second turns it off. Setting First quietly switches Second off without telling the listener.
  The<Toggle>("First").SetOnQuietly(true);
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
  EXPECT_FALSE(The<Toggle>("Second").IsOn());
}

TEST_F(ControlsTest, ASliderTakesSidewaysDragsAndLeavesTheOthersToItsList) {
  Do("tap Level");
  EXPECT_EQ(The<Slider>("Level").Value(), 5);
  // Mostly sideways, so the slider takes the whole drag and stops at its end, and the 60 upwards
  // do not move the list.
  Drag("Level", {900, 60});
  EXPECT_EQ(The<Slider>("Level").Value(), 10);
  EXPECT_EQ(The<ScrollList>("List").Offset(), 0);
  Drag("Level", {0, 60});
  EXPECT_EQ(The<Slider>("Level").Value(), 10);
  EXPECT_NEAR(The<ScrollList>("List").Offset(), 60, 0.1);
}

TEST_F(ControlsTest, AListScrollsWithinItsEndsAndHidesWhatIsOutside) {
  EXPECT_EQ(driver->Execute("tap Item7")["ok"], false);
  Drag("Item0", {0, 2000});
  EXPECT_FALSE(The<Toggle>("Item0").IsOn());
  // The drag goes further than the list can scroll, which stops where Item7's lower edge meets its
  // own.
  EXPECT_NEAR(The<Widget>("Item7").ScreenRect().min.y, The<Widget>("List").ScreenRect().min.y, 0.1);
  Do("tap Item7");
  EXPECT_TRUE(The<Toggle>("Item7").IsOn());
  EXPECT_FALSE(IsVisible("Level"));
  Do("wheel 100");
  EXPECT_EQ(The<ScrollList>("List").Offset(), 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
  InputField& field = The<InputField>("Name");
  std::string submitted;
  field.onSubmit.Listen(field, [&](const std::string& text) { submitted = text; });
  field.SetText("replaced");
  field.maxLength = 6;
  EXPECT_EQ(driver->Execute("type early")["ok"], false);

  // What is typed after the tap replaces the old text and stops at six characters, "añejo ". Two
  // steps right of Home the caret is behind the ñ; Backspace takes the ñ, Delete the e, and "br"
  // goes in between a and j.
  for (const char* line : {"tap Name", "type añejo 12", "key Home", "key Right", "key Right", "key Backspace down"})
    Do("{}", line);
  EXPECT_FALSE(Input::KeyDown(Key::kBackspace));
  for (const char* line : {"key Backspace up", "key Delete", "type br", "key Return"}) Do("{}", line);
  EXPECT_EQ(submitted, "abrjo ");

  Do("tap Name");
  FindObject("Window")->SetActive(false);
  Do("key Backspace down");
  // With its window gone the field no longer holds the keyboard, and the key reaches the game.
  EXPECT_TRUE(Input::KeyDown(Key::kBackspace));
}

TEST_F(ControlsTest, StateListsWhatIsNotCovered) {
  const Vec2 middle = Middle("Back");
  const drive::Json back{{"name", "Back"}, {"text", "Back"}, {"x", int(middle.x)}, {"y", int(middle.y)}};
  EXPECT_THAT(Do("state")["controls"], testing::Contains(back));

  Widget& cover = *CreateObject("Cover", FindObject("Sample"))->AddComponent<Widget>();
  cover.size = Vec2(2000);
  cover.blocks = true;
  EXPECT_TRUE(Do("state")["controls"].empty());
}

TEST_F(ControlsTest, EveryControlSuitsAThumb) {
  for (const Ref<Control>& control : FindObject("Sample")->GetComponentsInChildren<Control>()) {
    const Vec2 size = control->GetComponent<Widget>()->ScreenRect().Size();
    // On a screen 720 high, the shorter side must be at least 64.8.
    EXPECT_GE(std::min(size.x, size.y), 0.09f * Input::ScreenSize().y) << control->Name();
  }
}

}  // namespace
}  // namespace kessfall
