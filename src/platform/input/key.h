#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kessfall {

// clang-format off
/// A key, by its place on a US keyboard.
enum class Key : uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k1, k2, k3, k4, k5, k6, k7, k8, k9, k0,
  kSpace, kBackspace, kDelete, kReturn, kHome, kEnd, kLeft, kRight, kUp, kDown, kLeftShift, kLeftControl,
  kTab, kEscape, kF3,
};

constexpr auto EnumNames(Key) {
  return std::array{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Space", "Backspace", "Delete", "Return", "Home", "End", "Left", "Right", "Up", "Down", "LeftShift", "LeftControl",
    "Tab", "Escape", "F3",
  };
}
// clang-format on

inline constexpr size_t kKeyCount = EnumNames(Key{}).size();

/// Whether a text field that has the focus keeps this key from the game.
constexpr bool IsTypingKey(Key key) { return key < Key::kTab; }

}  // namespace kessfall
