#pragma once

#include <cstdint>

#include "bake/textures/plane.h"

namespace kessfall::bake {

/// Scrambles two numbers into one, the same way on every run.
inline uint32_t Scramble(uint32_t seed, int value) {
  uint32_t bits = seed ^ (static_cast<uint32_t>(value) * 0x9e3779b9u);
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  return bits ^ (bits >> 16);
}

/// Two independent numbers from 0 to 1.
inline Vec2 Chances(uint32_t bits) { return Vec2(bits & 0xffff, bits >> 16) / 65535.0f; }

/// Where a layer's own coordinates lie in the picture, and which of all possible noises it gets.
struct Placement {
  /// The width of every picture, in the coordinates of its recipe.
  static constexpr float kUnitsAcross = 100;

  glm::ivec2 pictureSize{0};
  uint32_t seed = 0;
  Vec2 origin{0};
  float pixelsPerUnit = static_cast<float>(pictureSize.x) / kUnitsAcross;
  Vec2 right{1, 0};  ///< The direction of the layer's x axis.

  Vec2 ToPixel(Vec2 point) const { return origin + (right * point.x + Down() * point.y) * pixelsPerUnit; }
  Vec2 ToLocal(Vec2 pixel) const {
    return Vec2(glm::dot(pixel - origin, right), glm::dot(pixel - origin, Down())) / pixelsPerUnit;
  }
  /// The pixels that a box in the layer's coordinates can touch.
  PixelArea Around(Vec2 min, Vec2 max) const;
  /// Coordinates that start at `at`, scaled, and turned clockwise.
  Placement Moved(Vec2 at, float scale, float degrees) const;
  Placement Reseeded(int value) const;
  /// Whole cells across and down the picture, so that they tile. Where `cells.y` is 0 they come out square.
  glm::ivec2 WholeCells(Vec2 cells) const;

 private:
  Vec2 Down() const { return {-right.y, right.x}; }
};

}  // namespace kessfall::bake
