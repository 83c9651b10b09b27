/*
 * Typesets text on demand and paints it. `Typeset` is handed one of three caches and lays the text
 * out again only when the text, font, style or room differs from what that cache holds. `Measure`
 * and `Paint` use separate ones, so they do not evict each other's result.
 */
#include "platform/ui/label.h"

#include "platform/ui/painter.h"

namespace kessfall {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kFitTolerance = 0.5f;
constexpr float kShadowEms = 0.06f;

}  // namespace

KESSFALL_COMPONENT(Label);

const Label::Setting& Label::Typeset(Setting& kept, Vec2 room) const {
  if (kept.text == text && kept.font == font && kept.style == style && kept.room == room) return kept;
  TextStyle fitted = style;
  TextBlock block = LayOutText(*font, text, fitted, room.x);
  // `Measure` passes an infinite height, so its result is not a shrunk one.
  const bool mayShrink = shrinkTo > 0 && room.y != kInfinity;
  while (mayShrink && fitted.size > shrinkTo && glm::any(glm::greaterThan(block.size, room + kFitTolerance))) {
    // The floor ends the loop even if the text still does not fit: from 20 with `shrinkTo` at 18,
    // the sizes are 19, 18.05 and 18.
    fitted.size = std::max(fitted.size * kShrinkStep, shrinkTo);
    block = LayOutText(*font, text, fitted, room.x);
  }
  // Keeps the unshrunk `style`, since the next call compares against that; the size in use has its
  // own field.
  return kept = {text, font, style, room, fitted.size, std::move(block)};
}

Vec2 Label::Measure(float width) const {
  return Typeset(width == kInfinity ? unwrapped_ : wrapped_, {width, kInfinity}).block.size;
}

void Label::Paint(Painter& painter, Color tint) const {
  const Vec2 room = painter.Size();
  const Setting& setting = Typeset(drawn_, room);
  // The enum's order counts as 0, 1, 2: in a room 100 high, a block of 40 has its top at 100, 70
  // or 40.
  const Vec2 topLeft(0, room.y - (room.y - setting.block.size.y) * static_cast<float>(vertical) / 2);
  if (shadow) {
    const Vec2 offset = Vec2(1, -1) * painter.WholePixels(setting.size * kShadowEms);
    painter.Text(setting.block, font, setting.size, topLeft + offset, shadow->WithAlpha(shadow->a * tint.a));
  }
  painter.Text(setting.block, font, setting.size, topLeft, tint);
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", text);
  fields.Required("font", font);
  fields.Optional("size", style.size);
  fields.Optional("letterSpacing", style.letterSpacing);
  fields.Optional("lineHeight", style.lineHeight);
  fields.Optional("align", style.align);
  fields.Optional("vertical", vertical);
  fields.Optional("wrap", style.wrap);
  fields.Optional("capitals", style.capitals);
  fields.Optional("shadow", shadow);
  fields.Optional("shrinkTo", shrinkTo);
}

}  // namespace kessfall
