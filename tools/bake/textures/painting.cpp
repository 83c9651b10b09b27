/*
 * Collects colour and height per pixel and turns them into a finished texture. Layers change
 * pixels through Mix and Raise, and Restore takes changes back where a group's mask hides them.
 * Finish derives light and shadow from the heights, applies them to the colours and converts these
 * from premultiplied to straight alpha. Until then colours may exceed 1, as only Finish clamps
 * them.
 */
#include "bake/textures/painting.h"

#include <algorithm>

namespace kessfall::bake {
namespace {

// y counts downwards, so a negative y points up.
const Vec2 kTowardsLight{-0.45f, -0.9f};
constexpr float kSlopeShading = 0.5f;
constexpr float kHollowShading = 0.55f;
constexpr int kHollowsAcross = 128;  ///< A hollow is measured against the surface within this fraction of the width.

/// Approaches -1 and 1 without reaching them.
float Limited(float value) { return value / (1 + std::abs(value)); }

}  // namespace

Painting::Painting(glm::ivec2 size, bool repeats)
    : size_(size), repeats_(repeats), colors_(static_cast<size_t>(size.x) * size.y), heights_(colors_.size()) {}

void Painting::Mix(size_t index, const Vec4& paint, Mixing mixing) {
  Vec4& color = colors_[index];
  const Vec4 solid(Vec3(paint), 1);
  switch (mixing) {
    case Mixing::kNormal:
      // `solid` has an alpha of 1, so mixing keeps the colour premultiplied: red at 0.5 on a clear
      // pixel gives (0.5, 0, 0, 0.5).
      color = glm::mix(color, solid, paint.a);
      break;
    case Mixing::kMultiply:
      // Alpha is multiplied by 1, so clear pixels stay clear.
      color = glm::mix(color, color * solid, paint.a);
      break;
    case Mixing::kAdd:
      // Weighted by the alpha already there: light is added to what is painted but fills no clear
      // pixels.
      color += Vec4(Vec3(paint) * paint.a * color.a, 0);
      break;
    case Mixing::kErase:
      color *= 1 - paint.a;
      break;
  }
}

// Both paintings must have the same size, as one index serves for both, and `kept` must cover all
// of it.
void Painting::Restore(const Painting& earlier, const Plane& kept) {
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const size_t index = IndexOf(x, y);
      colors_[index] = glm::mix(earlier.colors_[index], colors_[index], kept.At(x, y));
      heights_[index] = glm::mix(earlier.heights_[index], heights_[index], kept.At(x, y));
    }
  }
}

Plane Painting::Shading() const {
  Plane shading(Area(), 1);
  if (std::ranges::all_of(heights_, [](float height) { return height == 0; })) return shading;

  const int radius = std::max(size_.x / kHollowsAcross, 1);
  // The margin serves the blur and also the neighbours that the slopes are read from at the edges.
  Plane heights(Area().Grown(Plane::BlurMargin(radius)));
  heights.Change([&](int x, int y, float) {
    return heights_[repeats_ ? IndexOf(x, y) : IndexOf(std::clamp(x, 0, size_.x - 1), std::clamp(y, 0, size_.y - 1))];
  });
  const Plane surroundings = heights.Blurred(radius);
  shading.Change([&](int x, int y, float) {
    const Vec2 fall(heights.At(x - 1, y) - heights.At(x + 1, y), heights.At(x, y - 1) - heights.At(x, y + 1));
    // Only what lies lower than its surroundings is darkened. At radius 4, a pixel 4 lower has a
    // depth of 1, which takes away about 37 percent.
    const float depth = std::max(surroundings.At(x, y) - heights.At(x, y), 0.0f) / static_cast<float>(radius);
    return (1 + kSlopeShading * Limited(glm::dot(fall, kTowardsLight) / 2)) * (1 - kHollowShading * Limited(2 * depth));
  });
  return shading;
}

Vec3 Painting::MeanColor() const {
  glm::dvec4 sum(0);
  // Premultiplied colours weight themselves, so clear pixels do not count. Doubles keep the long
  // sum exact enough.
  for (const Vec4& color : colors_) sum += color;
  return sum.a > 0 ? Vec3(sum / sum.a) : Vec3(1);
}

Texture Painting::Finish() const {
  Texture texture{size_.x, size_.y, repeats_, std::vector<Pixel>(colors_.size())};
  const Plane shading = Shading();
  // Filtering mixes clear pixels into their neighbours, so they need a colour that leaves no fringe.
  const Vec3 clearColor = MeanColor();
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const Vec4& color = colors_[IndexOf(x, y)];
      // Nearly clear pixels would be divided by almost 0.
      const Vec3 straight = color.a > 1e-3f ? Vec3(color) / color.a * shading.At(x, y) : clearColor;
      texture.At(x, y) = glm::clamp(Vec4(straight, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
    }
  }
  return texture;
}

}  // namespace kessfall::bake
