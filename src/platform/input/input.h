#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/input/events.h"

namespace kessfall {

/// "Horizontal" and "Vertical" run from -1 to 1: WASD, the arrows and the touch stick. "Mouse X" and "Mouse Y" are
/// how far the view was turned this frame, to the right and up: the locked mouse and the touch look area.
enum class Axis { kHorizontal, kVertical, kMouseX, kMouseY };

/// What the player is doing this frame, whether by keys, mouse, on-screen controls or the driver.
///
/// `Down` and `Up` hold for the one frame in which it happened. The pointer is the mouse or a finger, and its buttons
/// are those that reach the world: a press that the UI took is not reported, nor are keys typed into a text field.
class Input : public Service<Input> {
 public:
  static bool KeyDown(Key key) { return Live().StateOf(key).down; }
  static bool KeyHeld(Key key) { return Live().StateOf(key).held; }
  static bool KeyUp(Key key) { return Live().StateOf(key).up; }
  /// A key, a mouse button or a finger went down, even if the UI took it.
  static bool AnyKeyDown() { return Live().anyDown_; }
  static float GetAxis(Axis axis);
  /// UTF-8.

  /// In pixels, from the bottom left. A locked mouse is at the middle of the screen.
  static Vec2 PointerPosition() { return Live().pointer_; }
  static bool PointerDown(PointerButton button = PointerButton::kPrimary) { return Live().StateOf(button).down; }
  static bool PointerHeld(PointerButton button = PointerButton::kPrimary) { return Live().StateOf(button).held; }
  static bool PointerUp(PointerButton button = PointerButton::kPrimary) { return Live().StateOf(button).up; }
  /// The fingers on the screen, those on controls included.
  static int TouchCount() { return static_cast<int>(Live().fingers_.size()); }
  /// From a touch until the next mouse click; always, after `ForceTouch`.
  static bool TouchInUse() { return Live().touchForced_ || Live().touchedLast_; }

  /// A locked cursor is hidden, and the mouse turns the view. While touch is in use, the cursor stays free.
  static void SetCursorLocked(bool locked) { Live().lockWanted_ = locked; }
  static bool CursorLocked() { return Live().lockWanted_ && !TouchInUse(); }
  static Vec2 ScreenSize();
  /// The window lost the keyboard or was minimised in this frame: whoever plays has looked away.
  static bool FocusLost() { return Live().focusLost_; }

  // For the window and the driver.

  /// Takes effect in the next frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  /// Shows the on-screen controls for good, and lets the mouse work them as a finger would.
  void ForceTouch() { touchForced_ = true; }
  /// Whether a text field has the focus.
  bool IsTyping() const { return filter_ && filter_->IsTyping(); }

  // For the UI and its on-screen controls; these take effect at once.

  void SetFilter(InputFilter* filter) { filter_ = filter; }
  void SetKey(Key key, bool held) { StateOf(key).Set(held); }
  void SetStick(Vec2 axes) { stick_ = axes; }
  void AddLook(Vec2 amount) { look_ += amount; }
  /// A press and release of the primary button that reaches the world.
  void Tap(Vec2 position);

  /// Works through what was posted since the last frame.
  void BeginFrame();

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;

    void Set(bool nowHeld);
  };

  ButtonState& StateOf(Key key) { return buttons_[static_cast<size_t>(key)]; }
  ButtonState& StateOf(PointerButton button) { return buttons_[kKeyCount + static_cast<size_t>(button)]; }

  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);
  void Handle(const LookEvent& event) { AddLook(event.amount); }
  void Handle(const MoveEvent& event) { heldMove_ = event.axes; }
  void Handle(const FocusLostEvent& event);

  std::vector<InputEvent> queue_;
  InputFilter* filter_ = nullptr;
  std::array<ButtonState, kKeyCount + 2> buttons_;  ///< The keys, then the pointer's buttons.
  std::set<int64_t> fingers_;
  int64_t pointerOnWorld_ = PointerEvent::kMouse;  ///< The last whose press reached the world.
  Vec2 pointer_{0};
  Vec2 heldMove_{0};
  Vec2 stick_{0};
  Vec2 look_{0};
  bool anyDown_ = false;
  bool focusLost_ = false;
  bool lockWanted_ = false;
  bool touchedLast_ = false;
  bool touchForced_ = false;
};

}  // namespace kessfall
