/*
 * Feeds raw SDL events through `PostSdlEvent` and checks the keys, axes and positions that `Input`
 * reports a frame later. The conversions of interest are those of coordinates, which SDL counts
 * from the top.
 */
#include "platform/input/sdl_input.h"

#include <SDL_events.h>

#include "platform/input/input.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class SdlInputTest : public EngineTest {
 protected:
  void Receive(const SDL_Event& event) {
    PostSdlEvent(event);
    Frames(1);
  }
};

TEST_F(SdlInputTest, KeysGoByTheirPlace) {
  const std::pair<SDL_Scancode, Key> cases[] = {
      {SDL_SCANCODE_Z, Key::kZ}, {SDL_SCANCODE_0, Key::k0}, {SDL_SCANCODE_KP_7, Key::k7}, {SDL_SCANCODE_F3, Key::kF3}};
  for (const auto& [scancode, key] : cases) {
    // Only the scancode is filled in, so the key must be found by its place on the keyboard and
    // not by its symbol. The keypad's 7 counts as a plain 7.
    Receive({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {scancode}}});
    EXPECT_TRUE(Input::KeyDown(key)) << scancode;
  }
}

TEST_F(SdlInputTest, OnlyALockedMouseTurnsTheView) {
  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 20, .xrel = 5, .yrel = -5}};
  Receive(motion);
  // 20 rows from the top of a 720-row window is 719 - 20 = 699 from the bottom.
  EXPECT_EQ(glm::ivec2(Input::PointerPosition()), glm::ivec2(100, 699));
  EXPECT_EQ(Input::GetAxis(Axis::kMouseY), 0);

  Input::SetCursorLocked(true);
  Receive(motion);
  // A locked pointer is reported at the centre of the window, and moving the mouse up, negative in
  // SDL, turns the view by a positive amount.
  EXPECT_EQ(Input::PointerPosition(), Vec2(640, 360));
  EXPECT_GT(Input::GetAxis(Axis::kMouseY), 0);
}

TEST_F(SdlInputTest, ATouchIsNotAlsoTheClickThatSdlMakesOfIt) {
  Receive({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5f, .y = 0.25f}});
  // Finger positions are shares of the window: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
  EXPECT_EQ(Input::PointerPosition(), Vec2(640, 540));
  // `SDL_TOUCH_MOUSEID` marks a click that SDL derived from a touch. Taken for a real mouse, it
  // would count as a second press and end touch mode.
  Receive(
      {.button = {
           .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}});
  EXPECT_FALSE(Input::AnyKeyDown());
  EXPECT_TRUE(Input::TouchInUse());
}

}  // namespace
}  // namespace kessfall
