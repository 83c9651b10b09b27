/*
 * Turns the description of a layer or a mask into a source that tells how strongly each pixel is
 * covered. ReadCoverage picks a reader from a table by the key that the data holds, then wraps the
 * source's `fill` in up to three filters, which do their work when that `fill` is called with an
 * area. A filter that looks at neighbours asks the source within for a larger area. `reach`, the
 * box outside which a source is 0, is kept in step. FillMask sends masks down the same path and
 * multiplies the results.
 */
#include "bake/textures/coverage.h"

#include <algorithm>

#include "bake/textures/noise.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

struct SourceKind {
  std::string_view key;
  LayerSource (*read)(const Data&, const Placement&);
  // ReadCoverage refuses keys that are not listed, so an option that a reader starts to use must
  // be added here too.
  std::array<std::string_view, 8> options;
};

constexpr SourceKind kSourceKinds[] = {
    {"noise", NoiseSource, {"octaves", "gain"}},
    {"cells", CellsSource, {"show"}},
    {"tiles", TilesSource, {"gap", "round", "soft", "shift", "show"}},
    {"stripes", StripesSource, {"share", "soft"}},
    {"across", AcrossSource},
    {"down", DownSource},
    {"rect", RectSource, {"stroke", "soft", "round"}},
    {"circle", CircleSource, {"stroke", "soft"}},
    {"ellipse", EllipseSource, {"stroke", "soft"}},
    {"arc", ArcSource, {"stroke", "soft"}},
    {"line", LineSource, {"stroke", "soft", "smooth"}},
    {"polygon", PolygonSource, {"stroke", "soft", "smooth", "round"}},
    {"text", TextSource, {"box", "fit", "font", "gap", "size", "align", "spacing", "leading"}},
};

constexpr std::string_view kCommonKeys[] = {"at", "scale", "rotate", "seed", "warp", "blur", "levels"};

// Keep the noises of one layer apart.
constexpr int kWarpXSeed = -2;
constexpr int kWarpYSeed = -3;
// FillMask counts up from here, away from the small indices that layers, copies and octaves are
// reseeded with.
constexpr int kFirstMaskSeed = 1000;
constexpr int kWarpOctaves = 4;

bool Holds(const auto& keys, std::string_view key) { return std::ranges::find(keys, key) != std::end(keys); }

/// `source` put through a filter that looks up to `margin` pixels away.
LayerSource Filtered(LayerSource source, int margin, std::function<Plane(const Plane&, const PixelArea&)> filter) {
  // The filter can carry coverage this far out of the old box, and PaintCoat paints nothing beyond
  // `reach`.
  if (source.reach) source.reach = source.reach->Grown(margin);
  source.fill = [margin, fill = source.fill, filter = std::move(filter)](const PixelArea& area) {
    return filter(fill(area.Grown(margin)), area);
  };
  return source;
}

LayerSource Warped(LayerSource source, const Data& warp, const Placement& placement) {
  const Vec2 distanceAndCells = Decode<Vec2>(warp);
  const float farthest = distanceAndCells.x * placement.pixelsPerUnit;
  const Clouds clouds{{distanceAndCells.y, 0}, kWarpOctaves};
  // The cast drops the fraction and the 1 makes up for it: a shift of 3.4 pixels either way gives
  // a margin of 4.
  const int margin = static_cast<int>(std::abs(farthest)) + 1;
  return Filtered(std::move(source), margin, [=](const Plane& plane, const PixelArea& area) {
    // With one seed for both fields, the two shifts would be equal and pixels would move along a
    // single diagonal.
    Plane warped = clouds.Fill(area, placement.Reseeded(kWarpXSeed));
    const Plane down = clouds.Fill(area, placement.Reseeded(kWarpYSeed));
    warped.Change([&](int x, int y, float across) {
      // A noise of 0.5 leaves the pixel where it is; 0 and 1 shift it by the whole of `farthest`,
      // in opposite directions.
      return plane.Sample(Vec2(x, y) + 0.5f + (Vec2(across, down.At(x, y)) * 2.0f - 1.0f) * farthest);
    });
    return warped;
  });
}

LayerSource Blurred(LayerSource source, const Data& blur, const Placement& placement) {
  // Half of `blur` is the radius: 3 units of 4 pixels give 6. A tiny blur still gets a radius of
  // 1.
  const int radius = std::max(RoundToInt(blur.AsFloat() * placement.pixelsPerUnit / 2), 1);
  return Filtered(std::move(source), Plane::BlurMargin(radius),
                  [=](const Plane& plane, const PixelArea&) { return plane.Blurred(radius); });
}

/// Two levels map to 0 and 1; with a third, the value falls back to 0 there.
LayerSource Levelled(LayerSource source, const Data& list) {
  const auto levels = Decode<std::vector<float>>(list);
  // Equal neighbours would divide by 0 below. Falling levels are fine and invert the source: with
  // 0.6 and 0.4, a value of 0.4 gives 1.
  if (levels.size() < 2 || levels.size() > 3 || std::ranges::adjacent_find(levels) != levels.end()) {
    list.Fail("expected two or three different levels");
  }
  const auto level = [=](int, int, float value) {
    const float rise = (value - levels[0]) / (levels[1] - levels[0]);
    // With levels 0.2, 0.5 and 0.8, a value of 0.65 rises to 1.5 and so takes the falling side:
    // 0.15 / 0.3 = 0.5.
    return Clamp01(rise > 1 && levels.size() == 3 ? (levels[2] - value) / (levels[2] - levels[1]) : rise);
  };
  // If 0 becomes more than 0, the source shows outside its old box as well, so it loses its
  // bounds.
  if (level(0, 0, 0) > 0) source.reach.reset();
  source.fill = [=, fill = source.fill](const PixelArea& area) {
    Plane plane = fill(area);
    plane.Change(level);
    return plane;
  };
  return source;
}

}  // namespace

LayerSource ReadCoverage(const Data& layer, const Placement& placement, std::span<const std::string_view> otherKeys) {
  // The first match in the table's order wins. A second source key in the same layer is then
  // refused below, as it is no option of the first.
  const auto kind = std::ranges::find_if(kSourceKinds, [&](const SourceKind& it) { return layer.Has(it.key); });
  const bool hasSource = kind != std::end(kSourceKinds);
  for (const Data& entry : layer.Entries()) {
    const std::string& key = entry.Key();
    if (Holds(kCommonKeys, key) || Holds(otherKeys, key)) continue;
    if (!hasSource || (key != kind->key && !Holds(kind->options, key))) entry.Fail("this layer takes no \"{}\"", key);
  }

  LayerSource source = hasSource ? kind->read(layer, placement) : EndlessSource([](Vec2) { return 1.0f; });
  // The order shows in the result: levels come last, so they can sharpen an edge that the blur has
  // softened.
  if (layer.Has("warp")) source = Warped(std::move(source), layer["warp"], placement);
  if (layer.Has("blur")) source = Blurred(std::move(source), layer["blur"], placement);
  if (layer.Has("levels")) source = Levelled(std::move(source), layer["levels"]);
  return source;
}

Plane FillMask(const Data& masks, const Placement& placement, const PixelArea& area) {
  Plane product(area, 1);
  int seed = kFirstMaskSeed;
  for (const Data& mask : masks.IsMap() ? std::span(&masks, 1) : std::span(masks.Items())) {
    // A mask is placed within `placement`, so it moves and turns with its layer. The empty list
    // refuses paint keys such as `color`.
    const Plane plane = ReadCoverage(mask, Place(mask, placement.Reseeded(seed++)), {}).fill(area);
    product.Change([&](int x, int y, float value) { return value * plane.At(x, y); });
  }
  return product;
}

Placement Place(const Data& layer, const Placement& placement) {
  const float scale = DecodeOr(layer, "scale", 1.0f);
  if (scale <= 0) layer["scale"].Fail("a scale must be more than 0");
  Placement placed = placement.Moved(DecodeOr(layer, "at", Vec2(0)), scale, DecodeOr(layer, "rotate", 0.0f));
  // Replaces the inherited seed instead of mixing with it, so layers with the same `seed` get the
  // same one wherever they stand.
  if (layer.Has("seed")) placed.seed = Scramble(0, layer["seed"].AsInt());
  return placed;
}

}  // namespace kessfall::bake
