/*
 * Packs glyph images into rows of one square texture and remembers where each went. `Get`
 * rasterizes on the first request and hands the image to `Store`. Once `Store` finds no room,
 * `overflowed_` stays set until `MakeRoom` resets the atlas, which voids the glyphs and texture
 * coordinates handed out before.
 */
#include "platform/ui/glyph_atlas.h"

namespace kessfall {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr int kWhiteSide = 4;
/// Clear texels around each glyph, so that a turned one has soft edges and shows nothing of its neighbours.
constexpr int kMargin = 1;
constexpr float kSizesPerPixel = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() { Reset(kFirstSide); }

void GlyphAtlas::Reset(int side) {
  Texture& texture = picture_.texture;
  // White with no opacity, as `Store` writes only the alpha.
  texture = {side, side, false, std::vector(static_cast<size_t>(side) * side, Pixel(255, 255, 255, 0))};
  for (int i = 0; i < kWhiteSide * kWhiteSide; ++i) texture.At(i % kWhiteSide, i / kWhiteSide) = Pixel(255);
  ++picture_.version;
  glyphs_.clear();
  pen_ = {kWhiteSide, 0};
  rowHeight_ = kWhiteSide;
  overflowed_ = false;
}

Vec2 GlyphAtlas::White() const { return Vec2(kWhiteSide / 2.0f / picture_.texture.width); }

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Asset<Font>& font, char32_t code, float size, int shift) {
  // Rounds to quarter pixels, so that close sizes share an entry: 13.3 gives 53 steps and is drawn
  // at 13.25.
  const int steps = std::max(RoundToInt(size * kSizesPerPixel), 1);
  const auto [entry, isNew] = glyphs_[font.Name()].try_emplace({code, steps, shift});
  // An empty glyph is kept as well, so one that found no room is not tried again before a reset.
  if (isNew) entry->second = Store(font->Rasterize(code, steps / kSizesPerPixel, static_cast<float>(shift) / kShifts));
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphImage& image) {
  Texture& texture = picture_.texture;
  const glm::ivec2 size = image.size + 2 * kMargin;
  if (pen_.x + size.x > texture.width) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
  if (size.x > texture.width || pen_.y + size.y > texture.height) {
    overflowed_ = true;
    return {};
  }

  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) texture.At(pen_.x + kMargin + x, pen_.y + kMargin + y).a = image.At(x, y);
  }
  ++picture_.version;

  const Vec2 corner(image.offset.x - kMargin, -image.offset.y - image.size.y - kMargin);
  const auto side = static_cast<float>(texture.width);
  // The box has y up while the texture's rows run down, so the box's lower edge takes the larger
  // v.
  Glyph glyph{{corner, corner + Vec2(size)},
              {Vec2(pen_.x, pen_.y + size.y) / side, Vec2(pen_.x + size.x, pen_.y) / side}};
  pen_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return glyph;
}

bool GlyphAtlas::MakeRoom(bool grow) {
  const int side = picture_.texture.width * (grow ? 2 : 1);
  // At `kLargestSide` it cannot grow, but a call with `grow` false can still empty it at its
  // present size.
  if (!overflowed_ || side > kLargestSide) return false;
  Reset(side);
  return true;
}

}  // namespace kessfall
