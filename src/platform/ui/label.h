#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/content/content.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace kessfall {

enum class VerticalAlign { kTop, kMiddle, kBottom };

constexpr auto EnumNames(VerticalAlign) { return std::array{"top", "middle", "bottom"}; }

/// A UTF-8 text. Writing it costs nothing: it is typeset when it is next drawn or measured.
class Label : public Graphic {
 public:
  std::string text;
  Asset<Font> font;
  TextStyle style;
  VerticalAlign vertical = VerticalAlign::kMiddle;
  std::optional<Color> shadow;
  float shrinkTo = 0;  ///< If set, the smallest size that the type may take to fit its rectangle.

  /// The room that the text needs in a column of `width`, unshrunk.
  Vec2 Measure(float width = kInfinity) const;

  void Paint(Painter& painter, Color tint) const override;
  void Describe(Fields& fields) override;

 private:
  /// A result, with what it came from.
  struct Setting {
    std::string text;
    Asset<Font> font;
    TextStyle style;
    Vec2 room;
    float size = 0;
    TextBlock block;
  };

  const Setting& Typeset(Setting& kept, Vec2 room) const;

  // A layout asks for the free width and then for the height, before the text is drawn.
  mutable Setting unwrapped_;
  mutable Setting wrapped_;
  mutable Setting drawn_;
};

}  // namespace kessfall
