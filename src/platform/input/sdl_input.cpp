/*
 * Translates SDL's events into the input layer's own and carries that layer's wishes back to SDL.
 * PostSdlEvent picks a helper by event type; the helpers drop what the game has no use for,
 * convert positions to pixels from the bottom left, and queue the result on the live Input, which
 * handles it in its next BeginFrame. ApplyInputModes goes the other way and sets the mouse mode
 * and text entry.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace kessfall {
namespace {

using Phase = PointerEvent::Phase;

constexpr float kLookPerMouseCount = 0.03f;

// Searched for codes outside the two ranges in KeyOf. Several codes may share a Key: Return and
// the keypad's Enter both give kReturn.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::kSpace},
    {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
    {SDL_SCANCODE_DELETE, Key::kDelete},
    {SDL_SCANCODE_RETURN, Key::kReturn},
    {SDL_SCANCODE_KP_ENTER, Key::kReturn},
    {SDL_SCANCODE_HOME, Key::kHome},
    {SDL_SCANCODE_END, Key::kEnd},
    {SDL_SCANCODE_LEFT, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight},
    {SDL_SCANCODE_UP, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},
    {SDL_SCANCODE_LSHIFT, Key::kLeftShift},
    {SDL_SCANCODE_LCTRL, Key::kLeftControl},
    {SDL_SCANCODE_TAB, Key::kTab},
    {SDL_SCANCODE_ESCAPE, Key::kEscape},
    {SDL_SCANCODE_AC_BACK, Key::kEscape},
    {SDL_SCANCODE_F3, Key::kF3},
};

std::optional<Key> KeyOf(SDL_Scancode code) {
  // The letters and the digits come in the same order in both.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return static_cast<Key>(code - SDL_SCANCODE_A);
  // The keypad also runs from 1 to 9 and then 0, so KP_3 is k1 + 2, which is k3.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) {
    return static_cast<Key>(static_cast<int>(Key::k1) + code - SDL_SCANCODE_KP_1);
  }
  for (const auto& [scancode, key] : kNamedKeys) {
    if (scancode == code) return key;
  }
  return {};
}

void Post(InputEvent event) { Input::Live().Post(std::move(event)); }

/// From shares of the window, counted from its top left.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Input::ScreenSize(); }

Vec2 MousePosition(Uint32 windowId, int x, int y) {
  if (Input::CursorLocked()) return Input::ScreenSize() / 2.0f;
  // On a dense display, a window's own units are larger than its pixels.
  glm::ivec2 size = Input::ScreenSize();
  // An id without a window leaves the screen's size in place.
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
  // The half aims at the middle of a unit. In a window of 1280x720 units with 2560x1440 pixels,
  // the mouse at (0, 0) lands on (1, 1439).
  return ToScreen((x + 0.5f) / size.x, (y + 0.5f) / size.y);
}

void PostKey(const SDL_KeyboardEvent& event) {
  // Repeats matter only to a text field, as for a held Backspace.
  if (event.repeat && !Input::Live().IsTyping()) return;
  if (const auto key = KeyOf(event.keysym.scancode)) Post(KeyEvent{*key, event.state == SDL_PRESSED});
}

void PostMotion(const SDL_MouseMotionEvent& event) {
  // SDL also makes mouse events from touches; PostFinger posts those, and taking both would count
  // one touch twice.
  if (event.which == SDL_TOUCH_MOUSEID) return;
  // SDL's y grows downwards, hence the minus: 10 counts to the right and 10 up add (0.3, 0.3).
  if (Input::CursorLocked()) Post(LookEvent{Vec2(event.xrel, -event.yrel) * kLookPerMouseCount});
  Post(PointerEvent{Phase::kMove, MousePosition(event.windowID, event.x, event.y)});
}

void PostButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  Post(PointerEvent{event.state == SDL_PRESSED ? Phase::kPress : Phase::kRelease,
                    MousePosition(event.windowID, event.x, event.y), PointerEvent::kMouse,
                    event.button == SDL_BUTTON_LEFT ? PointerButton::kPrimary : PointerButton::kSecondary});
}

void PostFinger(const SDL_TouchFingerEvent& event, Phase phase) {
  // The mirror of the check in PostButton: touches that SDL made from the mouse are left out.
  // Finger positions are already shares of the window, so no size is needed.
  if (event.touchId != SDL_MOUSE_TOUCHID) Post(PointerEvent{phase, ToScreen(event.x, event.y), event.fingerId});
}

}  // namespace

void PostSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      return Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
      return PostMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostButton(event.button);
    case SDL_MOUSEWHEEL:
      return Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return PostFinger(event.tfinger, Phase::kPress);
    case SDL_FINGERMOTION:
      return PostFinger(event.tfinger, Phase::kMove);
    case SDL_FINGERUP:
      return PostFinger(event.tfinger, Phase::kRelease);
    case SDL_WINDOWEVENT:
      // Without a window manager a minimised or hidden window may keep the focus that it had.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        Post(FocusLostEvent{});
      }
  }
}

void ApplyInputModes() {
  const SDL_bool locked = Input::CursorLocked() ? SDL_TRUE : SDL_FALSE;
  // SDL is asked each time instead of a remembered value, so a switch that failed is tried again
  // next frame.
  if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);

  // With a real keyboard text entry stays on, so that nothing typed right after a click on a field is lost.
  const bool wantsText = Input::Live().IsTyping() || !SDL_HasScreenKeyboardSupport();
  if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace kessfall
