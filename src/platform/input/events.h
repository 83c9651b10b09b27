// What a window or the driver tells the input layer.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace kessfall {

enum class PointerButton { kPrimary, kSecondary };

struct KeyEvent {
  Key key;
  bool down = true;  ///< A key that repeats goes down again without having come up.
};

/// UTF-8 text, as the keyboard's layout makes it.
struct TextEvent {
  std::string text;
};

/// The mouse or one finger.
struct PointerEvent {
  enum class Phase { kPress, kMove, kRelease };
  static constexpr int64_t kMouse = -1;

  Phase phase;
  Vec2 position;  ///< In pixels, from the bottom left.
  int64_t pointer = kMouse;
  PointerButton button = PointerButton::kPrimary;
};

struct WheelEvent {
  float notches;  ///< Positive away from the player.
};

/// Adds to the two look axes for one frame.
struct LookEvent {
  Vec2 amount;
};

/// Holds the two movement axes until the next one.
struct MoveEvent {
  Vec2 axes;
};

/// Lets go of everything, since the releases will go elsewhere.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent, LookEvent, MoveEvent, FocusLostEvent>;

/// Sees input before the game does, and keeps what it uses. The UI is one.
class InputFilter {
 public:
  /// For a press: whether it takes the pointer, which the game then doesn't see pressed.
  virtual bool OnPointer(const PointerEvent& event) = 0;
  virtual void OnWheel(Vec2 position, float notches) = 0;
  /// Whether a text field has the focus. Only then does it get `OnText` and `OnKey`.
  virtual bool IsTyping() const = 0;
  virtual void OnText(const std::string& text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~InputFilter() = default;
};

}  // namespace kessfall
