/*
 * Paints a plain rectangle, a frame, a single picture or a picture cut in nine. `Paint` chooses: a
 * texture rules out the outline, and a slice overrules the aspect. `fade` reaches only the plain
 * rectangle and the single picture.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"

namespace kessfall {
namespace {

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

}  // namespace

KESSFALL_COMPONENT(Image);

void Image::Paint(Painter& painter, Color tint) const {
  const Vec2 size = painter.Size();
  // This also keeps zeros out of the divisions by `stretch` below.
  if (size.x <= 0 || size.y <= 0) return;
  if (!texture) return outline > 0 ? PaintOutline(painter, tint) : painter.Fill({Vec2(0), size}, tint, fade);
  if (slice > 0) return PaintSliced(painter, tint);

  const Vec2 stretch = size / Vec2(texture->width, texture->height);
  // For a 100 by 100 texture in a 200 by 100 rectangle, `stretch` is (2, 1): `kKeep` draws it over
  // half the width, and `kCover` takes the middle half of its height.
  const Vec2 shown = aspect == Aspect::kKeep ? std::min(stretch.x, stretch.y) / stretch : Vec2(1);
  const Vec2 used = aspect == Aspect::kCover ? stretch / std::max(stretch.x, stretch.y) : Vec2(1);
  painter.Picture(Around(size / 2.0f, size * shown), texture, Around(Vec2(0.5f), used), tint, fade);
}

void Image::PaintOutline(Painter& painter, Color tint) const {
  const Vec2 size = painter.Size();
  const float line = painter.WholePixels(outline);
  painter.Fill({{0, 0}, {size.x, line}}, tint);
  painter.Fill({{0, size.y - line}, size}, tint);
  // The sides stop short of the top and bottom strips, so a translucent tint is not laid twice
  // over the corners.
  painter.Fill({{0, line}, {line, size.y - line}}, tint);
  painter.Fill({{size.x - line, line}, {size.x, size.y - line}}, tint);
}

void Image::PaintSliced(Painter& painter, Color tint) const {
  const Vec2 size = painter.Size();
  // Limited to half the rectangle so that opposite borders do not overlap: a slice of 8 in a
  // height of 12 gives 6, and the middle row is empty.
  const Vec2 border = glm::min(Vec2(slice), size / 2.0f);
  const Vec2 share = slice / Vec2(texture->width, texture->height);
  const std::array cuts = {Vec2(0), border, size - border, size};
  const std::array sources = {Vec2(0), share, 1.0f - share, Vec2(1)};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto piece = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      painter.Picture(piece(cuts), texture, piece(sources), tint);
    }
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("texture", texture);
  fields.Optional("aspect", aspect);
  fields.Optional("slice", slice);
  fields.Optional("outline", outline);
  fields.Optional("fade", fade);
}

}  // namespace kessfall
