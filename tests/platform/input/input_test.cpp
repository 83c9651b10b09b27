/*
 * Posts key, pointer and focus events, lets a frame pass and asks `Input` what the game would see.
 * Touch controls are laid over the screen: a stick at the bottom left, a button at the bottom
 * right and an area for looking around. Events posted together are handled within one frame, so
 * the split into frames is part of what each test checks.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"

namespace kessfall {
namespace {

using enum PointerEvent::Phase;

class InputTest : public EngineTest {
 protected:
  template <class... Events>
  void InOneFrame(Events... events) {
    (Input::Live().Post(events), ...);
    Frames(1);
  }
  static Vec2 Movement() { return {Input::GetAxis(Axis::kHorizontal), Input::GetAxis(Axis::kVertical)}; }

  // These points lie on the stick, on the button and on neither of them, counted from the bottom
  // left corner.
  const Vec2 onStick{100, 100};
  const Vec2 onButton{1250, 30};
  const Vec2 onWorld{800, 400};
  Ref<GameObject> controls = Spawn("Controls", R"(
    Canvas: {}
    Widget: {touchOnly: true}
    children:
      Look: {TouchLookArea: {}}
      Stick:
        Widget: {anchor: bottomLeft, size: 300}
        TouchStick: {ring: Ring, knob: Knob}
        children: {Ring: {Widget: {size: 200}, children: {Knob: {Widget: {}}}}}
      Blink: {Widget: {anchor: bottomRight, size: 100}, TouchButton: {key: Space}})");
};

// Press and release arrive before the game looks, so both must be reported in that frame, and
// neither in the next.
TEST_F(InputTest, APressShorterThanAFrameIsSeenOnce) {
  InOneFrame(KeyEvent{Key::kTab, true}, KeyEvent{Key::kTab, false});
  EXPECT_TRUE(Input::KeyDown(Key::kTab) && Input::KeyUp(Key::kTab) && Input::AnyKeyDown());
  Frames(1);
  EXPECT_FALSE(Input::KeyDown(Key::kTab) || Input::KeyUp(Key::kTab) || Input::KeyHeld(Key::kTab) ||
               Input::AnyKeyDown());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfKeysAndFingers) {
  InOneFrame(KeyEvent{Key::kW}, KeyEvent{Key::kUp}, PointerEvent{kPress, onStick, 1}, PointerEvent{kMove, {0, 100}, 1});
  // Two keys for the same direction still give 1, not 2, and the stick adds its own direction to
  // that of the keys.
  EXPECT_EQ(Movement(), Vec2(-1, 1));
  InOneFrame(FocusLostEvent{});
  EXPECT_TRUE(Input::FocusLost());
  EXPECT_EQ(Movement(), Vec2(0));
  EXPECT_EQ(Input::TouchCount(), 0);
  Frames(1);
  EXPECT_FALSE(Input::FocusLost());
}

// Three fingers work stick, view and button at once. Each stays with the control it was pressed
// on, even when it moves far outside, as the first does.
TEST_F(InputTest, EachControlFollowsItsOwnFingerAndNoneTapsTheWorld) {
  InOneFrame(PointerEvent{kPress, onStick, 1}, PointerEvent{kPress, onWorld, 2}, PointerEvent{kPress, onButton, 3});
  EXPECT_TRUE(Input::KeyDown(Key::kSpace));
  EXPECT_EQ(Input::TouchCount(), 3);
  EXPECT_FALSE(Input::PointerDown());

  InOneFrame(PointerEvent{kMove, {100, 600}, 1}, PointerEvent{kMove, onWorld + Vec2(100, -50), 2});
  // The finger went 500 straight up, far past the ring, and the result is held to a length of 1.
  EXPECT_EQ(Movement(), Vec2(0, 1));
  EXPECT_GT(Input::GetAxis(Axis::kMouseX), 0);
  // The finger moved by (100, -50), so the vertical turn is half the horizontal one with the
  // opposite sign.
  EXPECT_FLOAT_EQ(Input::GetAxis(Axis::kMouseY), Input::GetAxis(Axis::kMouseX) / -2);

  // A second finger on the stick neither takes it over nor lets it go.
  InOneFrame(PointerEvent{kPress, onStick, 4}, PointerEvent{kRelease, {200, 100}, 4},
             PointerEvent{kRelease, onWorld, 2});
  EXPECT_EQ(Movement(), Vec2(0, 1));
  EXPECT_TRUE(Input::KeyHeld(Key::kSpace));
  // The finger that turned the view has been lifted, but it had moved too far to count as a tap.
  EXPECT_FALSE(Input::PointerDown());

  // Fingers 1 and 3 are still down. Hiding the controls has to release what they held at once,
  // without waiting for a frame.
  controls->SetActive(false);
  EXPECT_EQ(Movement(), Vec2(0));
  EXPECT_FALSE(Input::KeyHeld(Key::kSpace));
}

TEST_F(InputTest, ATouchThatStaysPutTapsTheWorld) {
  InOneFrame(PointerEvent{kPress, onWorld, 1});
  InOneFrame(PointerEvent{kRelease, onWorld + 3.0f, 1});
  // A tap is reported on release, since only then is it known that the finger stayed put. A shift
  // of 3 each way is still no drag.
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), onWorld + 3.0f);
  EXPECT_EQ(Input::GetAxis(Axis::kMouseX), 0);
}

// Touch makes the cursor count as unlocked, and a mouse click brings the lock back without a new
// request. That click passes over the button, until touch is forced and the mouse works the
// controls too.
TEST_F(InputTest, AMouseClickPutsTheTouchControlsAwayUnlessTheyAreForced) {
  Input::SetCursorLocked(true);
  InOneFrame(PointerEvent{kPress, onStick, 1}, PointerEvent{kRelease, onStick, 1});
  EXPECT_FALSE(Input::CursorLocked());
  InOneFrame(PointerEvent{kPress, onButton}, PointerEvent{kRelease, onButton});
  EXPECT_TRUE(Input::PointerDown() && Input::CursorLocked());
  EXPECT_FALSE(Input::KeyDown(Key::kSpace));

  Input::Live().ForceTouch();
  InOneFrame(PointerEvent{kPress, onButton});
  EXPECT_TRUE(Input::KeyDown(Key::kSpace));
}

}  // namespace
}  // namespace kessfall
