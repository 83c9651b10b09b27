#pragma once

#include <vector>

#include "platform/core/math.h"

namespace kessfall::bake {

/// A rectangle of pixels, from `min` up to but not including `max`. It may reach beyond the picture.
struct PixelArea {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  glm::ivec2 Size() const { return glm::max(max - min, 0); }
  PixelArea Grown(int margin) const { return {min - margin, max + margin}; }
  PixelArea Within(const PixelArea& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// The place of `index` in a row of `period` that repeats for ever, both ways.
inline int Wrapped(int index, int period) {
  return index >= 0 && index < period ? index : (index % period + period) % period;
}

/// One number for each pixel of an area.
class Plane {
 public:
  explicit Plane(const PixelArea& area, float value = 0);

  /// Holds what `valueAt` gives for the centre of each pixel.
  static Plane Of(const PixelArea& area, auto valueAt) {
    Plane plane(area);
    plane.Change([&](int x, int y, float) { return valueAt(Vec2(x, y) + 0.5f); });
    return plane;
  }

  /// Replaces each value by `changed(x, y, value)`.
  void Change(auto changed) {
    float* value = values_.data();
    for (int y = area_.min.y; y < area_.max.y; ++y) {
      for (int x = area_.min.x; x < area_.max.x; ++x, ++value) *value = changed(x, y, *value);
    }
  }

  const PixelArea& Area() const { return area_; }
  float& At(int x, int y) { return values_[Index(x, y)]; }
  float At(int x, int y) const { return values_[Index(x, y)]; }
  /// Interpolates between pixel centres; beyond the area, the nearest edge.
  float Sample(Vec2 point) const;
  /// Spreads each value over about `radius` pixels. The result lacks a margin of `BlurMargin`.
  Plane Blurred(int radius) const;
  static int BlurMargin(int radius) { return 2 * radius; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y - area_.min.y) * width_ + (x - area_.min.x); }
  Plane Averaged(glm::ivec2 step, int radius) const;

  PixelArea area_;
  int width_;
  std::vector<float> values_;
};

}  // namespace kessfall::bake
