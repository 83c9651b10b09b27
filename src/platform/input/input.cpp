/*
 * Turns queued events into the state that game code reads during a frame. BeginFrame clears the
 * one-frame flags and then handles the queue in order, offering keys, text, pointer and wheel to
 * the filter if there is one. Keys and pointer buttons share one array.
 */
#include "platform/input/input.h"

#include "platform/render/screen.h"

namespace kessfall {
namespace {

float EitherHeld(Key letter, Key arrow) { return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0; }

Vec2 KeyboardMove() {
  return {EitherHeld(Key::kD, Key::kRight) - EitherHeld(Key::kA, Key::kLeft),
          EitherHeld(Key::kW, Key::kUp) - EitherHeld(Key::kS, Key::kDown)};
}

}  // namespace

void Input::ButtonState::Set(bool nowHeld) {
  // Only a change raises a flag, so a repeated press isn't down again; a press and release within
  // one frame raise both.
  if (held != nowHeld) (nowHeld ? down : up) = true;
  held = nowHeld;
}

float Input::GetAxis(Axis axis) {
  const Input& input = Live();
  const Vec2 move = glm::clamp(KeyboardMove() + input.stick_ + input.heldMove_, -1.0f, 1.0f);
  // Relies on the order of Axis: 0 and 1 pick the clamped move, 2 and 3 the unclamped look. D with
  // the stick at 0.5 gives 1, not 1.5.
  return Vec4(move, input.look_)[static_cast<int>(axis)];
}

Vec2 Input::ScreenSize() { return Screen::Size(); }

void Input::Tap(Vec2 position) {
  pointer_ = position;
  ButtonState& primary = StateOf(PointerButton::kPrimary);
  primary.down = primary.up = true;
}

void Input::BeginFrame() {
  for (ButtonState& button : buttons_) button.down = button.up = false;
  anyDown_ = false;
  focusLost_ = false;
  look_ = Vec2(0);
  for (const InputEvent& event : std::exchange(queue_, {})) {
    std::visit([this](const auto& specific) { Handle(specific); }, event);
  }
}

void Input::Handle(const KeyEvent& event) {
  if (event.down && !StateOf(event.key).held) anyDown_ = true;
  // Releases skip this, so a key held since before the field got the focus still comes up.
  if (event.down && IsTyping()) {
    filter_->OnKey(event.key);
    if (IsTypingKey(event.key)) return;
  }
  SetKey(event.key, event.down);
}

void Input::Handle(const TextEvent& event) {
  if (IsTyping()) filter_->OnText(event.text);
}

void Input::Handle(const PointerEvent& event) {
  const bool isFinger = event.pointer != PointerEvent::kMouse;
  const bool isPress = event.phase == PointerEvent::Phase::kPress;
  const bool isRelease = event.phase == PointerEvent::Phase::kRelease;
  if (isPress) {
    anyDown_ = true;
    touchedLast_ = isFinger;
    if (isFinger) fingers_.insert(event.pointer);
  }
  if (isRelease) fingers_.erase(event.pointer);

  const bool taken = filter_ && filter_->OnPointer(event);
  if (isPress && !taken) {
    pointerOnWorld_ = event.pointer;
    StateOf(event.button).Set(true);
  }
  // With two fingers on the world, the later press owns the button, and lifting the earlier one
  // doesn't let go of it.
  if (isRelease && event.pointer == pointerOnWorld_) StateOf(event.button).Set(false);
  // A thumb on the stick must not pull the pointer away from where another finger is tapping.
  if (!isFinger || event.pointer == pointerOnWorld_) pointer_ = event.position;
}

void Input::Handle(const WheelEvent& event) {
  if (filter_) filter_->OnWheel(pointer_, event.notches);
}

void Input::Handle(const FocusLostEvent&) {
  focusLost_ = true;
  if (filter_) filter_->OnFocusLost();
  // Set instead of a plain clear, so whatever was held also reports that it went up this frame.
  for (ButtonState& button : buttons_) button.Set(false);
  fingers_.clear();
}

}  // namespace kessfall
