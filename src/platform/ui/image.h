#pragma once

#include <array>

#include "platform/content/content.h"
#include "platform/core/rect.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace kessfall {

/// How a picture goes into a rectangle of another shape: stretched, whole, or covering it with its edges cut off.
enum class Aspect { kStretch, kKeep, kCover };

constexpr auto EnumNames(Aspect) { return std::array{"stretch", "keep", "cover"}; }

/// A tinted picture, or without a texture a plain rectangle.
class Image : public Graphic {
 public:
  Asset<Texture> texture;
  Aspect aspect = Aspect::kStretch;
  float slice = 0;    ///< The border of the texture, in texels, that keeps its size of one unit to the texel.
  float outline = 0;  ///< Draws only a frame, this thick, of a plain rectangle.
  /// The opacity at the bottom left, bottom right, top right and top left corner, for a plain or stretched image.
  Vec4 fade{1};

  void Paint(Painter& painter, Color tint) const override;
  void Describe(Fields& fields) override;

 private:
  void PaintOutline(Painter& painter, Color tint) const;
  void PaintSliced(Painter& painter, Color tint) const;
};

}  // namespace kessfall
