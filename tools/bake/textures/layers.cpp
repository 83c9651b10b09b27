/*
 * Paints a tree of layers into a Painting, from the bottom up. PaintAll goes through a list and
 * derives a pen for each layer from its parent's; Copies multiplies that pen for `scatter` or
 * `grid`, and Place then applies the layer's own position. Each resulting pen goes to PaintGroup,
 * which calls PaintAll again for the layers within, or to PaintCoat, which fills coverage and mask
 * and mixes colour and height into the pixels. Pens are passed by value or as const, so nothing
 * that a layer sets leaks to its siblings.
 */
#include "bake/textures/layers.h"

#include "bake/textures/coverage.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

// Handed to ReadCoverage as the keys that are no business of a source. PaintAll and Copies read
// some of them, PaintCoat the others.
constexpr std::string_view kPaintKeys[] = {"color",  "ramp", "shade",   "blend", "opacity",
                                           "height", "mask", "scatter", "grid"};

/// What a group or a scattering does to all that is painted in it.
struct Pen {
  // Opacity and brightness multiply on the way down the tree, while a nearer `ink` replaces the
  // one from further up.
  Placement placement;
  float opacity = 1;
  float brightness = 1;
  std::optional<Color> ink;  ///< For the layers that name no colour of their own.
};

/// Copies of a layer at random.
struct Scatter {
  int count = 1;
  std::optional<Vec4> area;
  Vec2 scale{1};
  Vec2 rotate{0};
  Vec2 opacity{1};
  Vec2 brightness{1};

  void Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("area", area);
    fields.Optional("scale", scale);
    fields.Optional("rotate", rotate);
    fields.Optional("opacity", opacity);
    fields.Optional("brightness", brightness);
  }

  Pen Copy(int index, Pen pen) const {
    const Placement own = pen.placement.Reseeded(index);
    // Numbers the draws, so each property gets its own chance from one seed. A property is drawn
    // even if its range is a single value, so setting one range does not disturb the others.
    int draws = 0;
    const auto draw = [&](Vec2 range) { return glm::mix(range.x, range.y, Chances(Scramble(own.seed, ++draws)).x); };
    // Without an area, copies spread over the picture's size in units: 512 pixels at 8 per unit
    // give a box 64 wide.
    const Vec4 box = area.value_or(Vec4(0, 0, Vec2(own.pictureSize) / own.pixelsPerUnit));
    // x, y and size are drawn in statements of their own, since C++ leaves the order of evaluating
    // a call's arguments open.
    const float x = box.x + draw({0, box.z});
    const float y = box.y + draw({0, box.w});
    const float size = draw(scale);
    pen.placement = own.Moved({x, y}, size, draw(rotate));
    pen.opacity *= draw(opacity);
    pen.brightness *= draw(brightness);
    return pen;
  }
};

/// The colours that a layer's values from 0 to 1 stand for: none if it only changes the height.
class Palette {
 public:
  Palette(const Data& layer, const Pen& pen) {
    if (layer.Has("shade")) {
      const float change = layer["shade"].AsFloat();
      // Meant for multiplying: a shade of 0.2 runs from 0.8 to 1.2, and a value of 0.5 leaves the
      // colour below as it is. The pen's ink and brightness play no part.
      stops_ = {Vec4(Vec3(1 - change), 1), Vec4(Vec3(1 + change), 1)};
      return;
    }
    auto colors = Decode<std::vector<Color>>(layer["ramp"]);
    // A layer with only a height stays without colour, even inside a group that has one. `ink`
    // already holds the layer's own `color`, put there by PaintAll.
    const bool isPlain = !layer.Has("ramp") && (layer.Has("color") || !layer.Has("height"));
    if (isPlain && pen.ink) colors = {pen.ink->WithAlpha(0), *pen.ink};
    // At needs two stops to mix between; with one, `stops_.size() - 2` would wrap around to a huge
    // index.
    if (colors.size() == 1) layer["ramp"].Fail("a ramp needs at least two colours");
    for (const Color& color : colors) stops_.emplace_back(Vec3(color.r, color.g, color.b) * pen.brightness, color.a);
  }

  bool IsEmpty() const { return stops_.empty(); }
  // Must not be called on an empty palette. With three stops, 0.75 lies at position 1.5, halfway
  // between the second and the third; 1 is held to that last pair too.
  Vec4 At(float value) const {
    const float position = Clamp01(value) * static_cast<float>(stops_.size() - 1);
    const size_t below = std::min(static_cast<size_t>(position), stops_.size() - 2);
    return glm::mix(stops_[below], stops_[below + 1], position - static_cast<float>(below));
  }

 private:
  std::vector<Vec4> stops_;
};

void PaintAll(Painting& painting, const Data& layers, const Pen& pen);

void PaintGroup(Painting& painting, const Data& group, const Pen& pen) {
  group.AllowKeys({"layers", "color", "at", "scale", "rotate", "seed", "opacity", "mask", "scatter", "grid"});
  // The group paints straight onto the picture, so its mask needs the state from before to bring
  // back. The copy is of the whole painting and is made only for a mask.
  const std::optional<Painting> earlier = group.Has("mask") ? std::optional(painting) : std::nullopt;
  PaintAll(painting, group["layers"], pen);
  if (earlier) painting.Restore(*earlier, FillMask(group["mask"], pen.placement, painting.Area()));
}

void PaintCoat(Painting& painting, const Data& layer, const Pen& pen) {
  const LayerSource source = ReadCoverage(layer, pen.placement, kPaintKeys);
  const Palette palette(layer, pen);
  if (palette.IsEmpty() && !layer.Has("height")) layer.Fail("a layer needs a color, a ramp, a shade or a height");
  const Mixing mixing = DecodeOr(layer, "blend", layer.Has("shade") ? Mixing::kMultiply : Mixing::kNormal);
  // Painting keeps heights in pixels, so a height given in units grows with the layer's scale.
  const float height = DecodeOr(layer, "height", 0.0f) * pen.placement.pixelsPerUnit;

  PixelArea area = source.reach.value_or(painting.Area());
  // A repeating picture keeps the parts beyond its edges, as IndexOf wraps them round to the other
  // side.
  if (!painting.Repeats()) area = area.Within(painting.Area());
  if (area.Size().x == 0 || area.Size().y == 0) return;
  const Plane values = source.fill(area);
  const Plane mask = FillMask(layer["mask"], pen.placement, area);
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      if (mask.At(x, y) <= 0) continue;
      const size_t index = painting.IndexOf(x, y);
      // Height follows coverage and mask but not opacity, and comes before the palette check so
      // that layers without colour still raise the surface.
      painting.Raise(index, height * values.At(x, y) * mask.At(x, y));
      if (palette.IsEmpty()) continue;
      Vec4 paint = palette.At(values.At(x, y));
      paint.a *= mask.At(x, y) * pen.opacity;
      if (paint.a > 0) painting.Mix(index, paint, mixing);
    }
  }
}

/// One pen for each time that the layer is painted.
std::vector<Pen> Copies(const Data& layer, const Pen& pen) {
  std::vector<Pen> pens;
  if (layer.Has("scatter")) {
    const auto scatter = Decode<Scatter>(layer["scatter"]);
    // If a layer has both keys, `scatter` wins and `grid` is ignored.
    for (int i = 0; i < scatter.count; ++i) pens.push_back(scatter.Copy(i, pen));
  } else if (layer.Has("grid")) {
    const Vec4 grid = Decode<Vec4>(layer["grid"]);
    const int columns = RoundToInt(grid.x);
    for (int i = 0; i < columns * RoundToInt(grid.y); ++i) {
      // Goes row by row: with 3 columns, copy 4 stands in column 1 of row 1. With 0 columns the
      // loop does not run, so nothing is divided by 0.
      const Vec2 at = Vec2(i % columns, i / columns) * Vec2(grid.z, grid.w);
      pens.emplace_back(pen).placement = pen.placement.Reseeded(i).Moved(at, 1, 0);
    }
  } else {
    pens.push_back(pen);
  }
  return pens;
}

void PaintAll(Painting& painting, const Data& layers, const Pen& pen) {
  int index = 0;
  for (const Data& layer : layers.Items()) {
    // The seed follows from the place in the list, so putting a layer in between reseeds those
    // after it, unless they have a `seed`.
    const Pen own{pen.placement.Reseeded(index++), pen.opacity * DecodeOr(layer, "opacity", 1.0f), pen.brightness,
                  DecodeOr(layer, "color", pen.ink)};
    for (Pen copy : Copies(layer, own)) {
      // Comes after Copies, so `at` and `rotate` act within each copy. A `seed` is shared by all
      // copies and has no say in where a scatter puts them.
      copy.placement = Place(layer, copy.placement);
      (layer.Has("layers") ? PaintGroup : PaintCoat)(painting, layer, copy);
    }
  }
}

}  // namespace

void PaintLayers(Painting& painting, const Data& layers, const Placement& placement) {
  PaintAll(painting, layers, {placement});
}

}  // namespace kessfall::bake
