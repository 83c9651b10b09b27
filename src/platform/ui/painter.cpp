#include "platform/ui/painter.h"

namespace kessfall {
namespace {

const std::array<Vec2, 4> kCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Keeps an edge that lies halfway between two pixels from being rounded one way here and the other way there.
constexpr float kRoundingBias = 0.51f;

}  // namespace

float Painter::WholePixels(float length) const {
  const float pixelsPerUnit = widget_.placement.PixelsPerUnit();
  return std::max(std::round(length * pixelsPerUnit), 1.0f) / pixelsPerUnit;
}

void Painter::Fill(const Rect& rect, Color color, Vec4 fade) {
  // A hairline must not vanish on a small screen.
  const Rect visible{rect.min, glm::max(rect.max, rect.min + WholePixels(0))};
  AddQuad(visible, nullptr, {atlas_.White(), atlas_.White()}, color, fade);
}

void Painter::Picture(const Rect& rect, const Asset<Texture>& texture, const Rect& source, Color color, Vec4 fade) {
  AddQuad(rect, texture, {{source.min.x, 1 - source.min.y}, {source.max.x, 1 - source.max.y}}, color, fade);
}

void Painter::Text(const TextBlock& block, const Asset<Font>& font, float size, Vec2 topLeft, Color color) {
  const Placement& placement = widget_.placement;
  const float pixelsPerUnit = placement.PixelsPerUnit();
  const float reach = 2 * size * pixelsPerUnit;
  for (const PlacedGlyph& placed : block.glyphs) {
    Vec2 pen = topLeft + Vec2(placed.pen.x, -placed.pen.y);
    const Vec2 pixel = placement.ToScreen(pen);
    if (widget_.clip && !Rect{widget_.clip->min - reach, widget_.clip->max + reach}.Contains(pixel)) continue;

    // The part of a pixel by which the pen is off goes into the glyph's picture, and out of its place.
    const float fraction = placement.IsUpright() ? glm::fract(pixel.x) : 0;
    const int shift = std::min(static_cast<int>(fraction * GlyphAtlas::kShifts), GlyphAtlas::kShifts - 1);
    pen.x -= fraction / pixelsPerUnit;
    const GlyphAtlas::Glyph& glyph = atlas_.Get(font, placed.code, size * pixelsPerUnit, shift);
    AddQuad({pen + glyph.box.min / pixelsPerUnit, pen + glyph.box.max / pixelsPerUnit}, nullptr, glyph.uv, color,
            Vec4(1));
  }
}

void Painter::AddQuad(const Rect& rect, const Asset<Texture>& texture, const Rect& uv, Color color, Vec4 fade) {
  DrawQuad quad;
  for (int i = 0; i < std::ssize(quad); ++i) {
    const Vec2 pixel = widget_.placement.ToScreen(rect.At(kCorners[i]));
    const Vec4 channels(color.r, color.g, color.b, color.a * fade[i] * widget_.opacity);
    quad[i] = {widget_.placement.IsUpright() ? glm::floor(pixel + kRoundingBias) : pixel, uv.At(kCorners[i]),
               Pixel(glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f)};
  }
  list_.Add(quad, texture, widget_.clip);
}

}  // namespace kessfall
