#pragma once

#include "platform/render/draw_list.h"
#include "platform/text/text_layout.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/placement.h"

namespace kessfall {

/// Draws in one widget's own space. While the widget is upright, edges and baselines fall on whole pixels.
class Painter {
 public:
  Painter(DrawList& list, GlyphAtlas& atlas, const ShownWidget& widget) : list_(list), atlas_(atlas), widget_(widget) {}

  Vec2 Size() const { return widget_.placement.size; }
  /// The nearest length that is a whole number of pixels, and at least one.
  float WholePixels(float length) const;

  /// `fade` is the opacity at each corner, anticlockwise from the bottom left.
  void Fill(const Rect& rect, Color color, Vec4 fade = Vec4(1));
  /// `source` is in shares of the texture, from its bottom left.
  void Picture(const Rect& rect, const Asset<Texture>& texture, const Rect& source, Color color, Vec4 fade = Vec4(1));
  void Text(const TextBlock& block, const Asset<Font>& font, float size, Vec2 topLeft, Color color);

 private:
  void AddQuad(const Rect& rect, const Asset<Texture>& texture, const Rect& uv, Color color, Vec4 fade);

  DrawList& list_;
  GlyphAtlas& atlas_;
  const ShownWidget& widget_;
};

}  // namespace kessfall
