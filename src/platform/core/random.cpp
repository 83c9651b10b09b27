/*
 * Turns raw 32-bit draws into ranges and points; changing how many draws a call uses shifts every
 * later result.
 */
#include "platform/core/random.h"

namespace kessfall {

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales by the high bits: a draw of 2^31 with a span of 10 gives `min` + 5.
  return static_cast<int>(min + static_cast<int64_t>((uint64_t{generator_()} * span) >> 32));
}

float RandomStream::Range(float min, float max) {
  // The upper 24 bits fit a float exactly, and dividing by their maximum makes `max` reachable.
  return min + (max - min) * (static_cast<float>(generator_() >> 8) / 16777215.0f);
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace kessfall
