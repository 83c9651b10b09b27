#include "bake/textures/placement.h"

namespace kessfall::bake {

PixelArea Placement::Around(Vec2 min, Vec2 max) const {
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec2& corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
    low = glm::min(low, ToPixel(corner));
    high = glm::max(high, ToPixel(corner));
  }
  return PixelArea{glm::floor(low), glm::ceil(high)}.Grown(1);
}

Placement Placement::Moved(Vec2 at, float scale, float degrees) const {
  Placement moved = *this;
  moved.origin = ToPixel(at);
  moved.pixelsPerUnit *= scale;
  moved.right = right * std::cos(glm::radians(degrees)) + Down() * std::sin(glm::radians(degrees));
  return moved;
}

Placement Placement::Reseeded(int value) const {
  Placement reseeded = *this;
  reseeded.seed = Scramble(seed + 1, value);
  return reseeded;
}

glm::ivec2 Placement::WholeCells(Vec2 cells) const {
  if (cells.y == 0) cells.y = cells.x * static_cast<float>(pictureSize.y) / static_cast<float>(pictureSize.x);
  return glm::max(glm::round(cells), 1.0f);
}

}  // namespace kessfall::bake
