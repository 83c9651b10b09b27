/*
 * Makes regular patterns: tiles, stripes and gradients. Each reader works out its measures once,
 * in pixels, and returns an endless source that computes a pixel from its position alone. Tiles
 * and stripes come in whole numbers per picture so that they repeat without a seam, and they
 * follow the layer's origin but apply no turn of their own. Gradients go through ToLocal instead
 * and are measured in the layer's units.
 */
#include <algorithm>

#include "bake/textures/distance.h"
#include "bake/textures/source.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

enum class TileView { kFace, kJoint, kShade, kChecker };

constexpr auto EnumNames(TileView) { return std::array{"face", "joint", "shade", "checker"}; }

/// Runs straight between stops of [position, value], and level beyond the first and the last.
float Graded(const std::vector<Vec2>& stops, float position) {
  const auto next = std::ranges::find_if(stops, [&](Vec2 stop) { return stop.x > position; });
  if (next == stops.begin()) return next->y;
  const Vec2 last = *std::prev(next);
  // Never divides by 0, as `next` lies beyond the position and `last` does not. Two stops at one
  // position therefore make a hard step.
  return next == stops.end() ? last.y : glm::mix(last.y, next->y, (position - last.x) / (next->x - last.x));
}

LayerSource GradientSource(const Data& list, const Placement& placement, int axis) {
  const auto stops = Decode<std::vector<Vec2>>(list);
  if (stops.empty()) list.Fail("a gradient needs stops of [position, value]");
  return EndlessSource([=](Vec2 pixel) { return Graded(stops, placement.ToLocal(pixel)[axis]); });
}

}  // namespace

LayerSource TilesSource(const Data& layer, const Placement& placement) {
  const glm::ivec2 count = placement.WholeCells(Decode<Vec2>(layer["tiles"]));
  // In pixels, like all lengths from here on. With 4 tiles on 256 pixels, a tile is 64 wide, and a
  // gap of 8 leaves a half face of 28.
  const Vec2 size = Vec2(placement.pictureSize) / Vec2(count);
  const auto pixels = [&](std::string_view key) { return DecodeOr(layer, key, 0.0f) * placement.pixelsPerUnit; };
  const Vec2 halfFace = (size - DecodeOr(layer, "gap", Vec2(0)) * placement.pixelsPerUnit) / 2.0f;
  const float corner = pixels("round");
  const float bevel = pixels("soft");
  const float shift = DecodeOr(layer, "shift", 0.0f);
  const TileView view = DecodeOr(layer, "show", TileView::kFace);

  return EndlessSource([=](Vec2 pixel) {
    Vec2 point = (pixel - placement.origin) / size;
    // Wrapped before the shift, so that a row beyond the edge is shifted like the one it repeats.
    const int row = Wrapped(static_cast<int>(std::floor(point.y)), count.y);
    point.x += shift * static_cast<float>(row);
    // Must follow the shift, or the column would change in the middle of a tile.
    const int column = Wrapped(static_cast<int>(std::floor(point.x)), count.x);
    // Shade and checker cover the tile up to its border, joint included.
    if (view == TileView::kShade) return Chances(Scramble(placement.seed, column + row * count.x)).x;
    if (view == TileView::kChecker) return static_cast<float>((column + row) % 2);
    // The point is taken from the tile's middle and back to pixels, so corners stay round on tiles
    // that are not square.
    const float face = Covered(DistanceToBox((glm::fract(point) - 0.5f) * size, halfFace, corner), bevel);
    return view == TileView::kFace ? face : 1 - face;
  });
}

LayerSource StripesSource(const Data& layer, const Placement& placement) {
  // Rounded to whole stripes, so that slanted ones meet at the edges too.
  const Vec2 stripesPerPixel = glm::round(Decode<Vec2>(layer["stripes"])) / Vec2(placement.pictureSize);
  // Checked after rounding: 0.3 stripes across and none down become 0, and the period would be
  // infinite.
  if (stripesPerPixel == Vec2(0)) layer["stripes"].Fail("there must be stripes across or down");
  // The width of stripe and gap together, square to the stripes: 3 across and 4 down on 100 by 100
  // pixels give 1 / 0.05 = 20.
  const float period = 1 / glm::length(stripesPerPixel);
  const float halfWidth = DecodeOr(layer, "share", 0.5f) / 2;
  const float softness = DecodeOr(layer, "soft", 0.0f) * placement.pixelsPerUnit;
  return EndlessSource([=](Vec2 pixel) {
    const float phase = glm::fract(glm::dot(pixel - placement.origin, stripesPerPixel));
    // A stripe's middle is at phase 0.5. With a share of 0.5 and a period of 32, the distance
    // there is -8, and at phase 0.75 it is 0, the outline.
    return Covered((std::abs(phase - 0.5f) - halfWidth) * period, softness);
  });
}

LayerSource AcrossSource(const Data& layer, const Placement& placement) {
  return GradientSource(layer["across"], placement, 0);
}

LayerSource DownSource(const Data& layer, const Placement& placement) {
  return GradientSource(layer["down"], placement, 1);
}

}  // namespace kessfall::bake
