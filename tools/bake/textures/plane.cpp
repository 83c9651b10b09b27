#include "bake/textures/plane.h"

namespace kessfall::bake {

Plane::Plane(const PixelArea& area, float value)
    : area_(area), width_(area.Size().x), values_(static_cast<size_t>(width_) * area.Size().y, value) {}

float Plane::Sample(Vec2 point) const {
  point = glm::clamp(point - 0.5f, Vec2(area_.min), Vec2(area_.max - 1));
  const glm::ivec2 low = area_.min + glm::ivec2(point - Vec2(area_.min));
  const glm::ivec2 high = glm::min(low + 1, area_.max - 1);
  const Vec2 part = point - Vec2(low);
  return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), part.x),
                  glm::mix(At(low.x, high.y), At(high.x, high.y), part.x), part.y);
}

// Twice each way, because one box filter leaves visible squares.
Plane Plane::Blurred(int radius) const {
  return Averaged({1, 0}, radius).Averaged({1, 0}, radius).Averaged({0, 1}, radius).Averaged({0, 1}, radius);
}

Plane Plane::Averaged(glm::ivec2 step, int radius) const {
  const glm::ivec2 reach = step * radius;
  const float weight = 1.0f / static_cast<float>(2 * radius + 1);
  Plane result({area_.min + reach, area_.max - reach});
  result.Change([&](int x, int y, float) {
    const glm::ivec2 before = glm::ivec2(x, y) - step;
    if (before.x >= result.area_.min.x && before.y >= result.area_.min.y) {
      const float change = At(x + reach.x, y + reach.y) - At(before.x - reach.x, before.y - reach.y);
      return result.At(before.x, before.y) + change * weight;
    }
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += At(x + i * step.x, y + i * step.y);
    return sum * weight;
  });
  return result;
}

}  // namespace kessfall::bake
