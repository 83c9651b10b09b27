#pragma once

#include <array>
#include <vector>

#include "bake/textures/plane.h"
#include "platform/render/texture.h"

namespace kessfall::bake {

enum class Mixing { kNormal, kMultiply, kAdd, kErase };

constexpr auto EnumNames(Mixing) { return std::array{"normal", "multiply", "add", "erase"}; }

/// A texture in the making: colour, clear at first, and the height of the surface in pixels.
class Painting {
 public:
  Painting(glm::ivec2 size, bool repeats);

  glm::ivec2 Size() const { return size_; }
  bool Repeats() const { return repeats_; }
  PixelArea Area() const { return {{0, 0}, size_}; }

  /// What lies beyond one edge comes in at the other.
  size_t IndexOf(int x, int y) const {
    return static_cast<size_t>(Wrapped(y, size_.y)) * size_.x + Wrapped(x, size_.x);
  }
  /// The alpha of `paint` is its strength.
  void Mix(size_t index, const Vec4& paint, Mixing mixing);
  void Raise(size_t index, float pixels) { heights_[index] += pixels; }
  /// Lets an `earlier` state show again where `kept` is less than 1.
  void Restore(const Painting& earlier, const Plane& kept);

  /// Shades slopes as if lit from above and darkens hollows, since the renderer knows nothing of a surface's height.
  Texture Finish() const;

 private:
  Plane Shading() const;
  Vec3 MeanColor() const;

  glm::ivec2 size_;
  bool repeats_;
  std::vector<Vec4> colors_;  ///< Multiplied by their alpha.
  std::vector<float> heights_;
};

}  // namespace kessfall::bake
