/*
 * Turns a command-line size into two integers, or throws one error that shows the text and the
 * allowed range.
 */
#include "platform/core/screen_size.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace kessfall {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

bool ParseSide(std::string_view text, int& side) {
  const char* end = text.data() + text.size();
  // Empty or overflowing digits may still bring the pointer to the end, but they leave side
  // untouched; the caller's 0 then fails the range.
  return std::from_chars(text.data(), end, side).ptr == end && side >= kSmallestSide && side <= kLargestSide;
}

}  // namespace

glm::ivec2 ParseScreenSize(const std::string& text) {
  const size_t cross = text.find('x');
  glm::ivec2 size(0);
  if (cross == std::string::npos || !ParseSide(text.substr(0, cross), size.x) ||
      !ParseSide(text.substr(cross + 1), size.y)) {
    throw std::runtime_error(
        fmt::format("\"{}\" is not a size like 1280x720, with sides from {} to {}", text, kSmallestSide, kLargestSide));
  }
  return size;
}

}  // namespace kessfall
