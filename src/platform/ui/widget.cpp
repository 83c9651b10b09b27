/*
 * Reads and shows anchors, and answers where a widget is by asking `PlacementOf` each time. The
 * only state is the widget's own fields, so a change to them shows in the next answer.
 */
#include "platform/ui/widget.h"

#include "platform/ui/placement.h"

namespace kessfall {
namespace {

constexpr std::array kAnchorNames = {"bottomLeft", "bottom",     "bottomRight", "left",     "center",
                                     "right",      "topLeft",    "top",         "topRight", "fill",
                                     "fillTop",    "fillBottom", "fillLeft",    "fillRight"};
// Left, bottom, right, top, in the order of `kAnchorNames`, whose index picks the row. A name
// added there without a row here would get zeros, the same as "bottomLeft".
constexpr std::array<std::array<float, 4>, kAnchorNames.size()> kAnchors = {{
    {0, 0, 0, 0},
    {.5, 0, .5, 0},
    {1, 0, 1, 0},
    {0, .5, 0, .5},
    {.5, .5, .5, .5},
    {1, .5, 1, .5},
    {0, 1, 0, 1},
    {.5, 1, .5, 1},
    {1, 1, 1, 1},
    {0, 0, 1, 1},
    {0, 1, 1, 1},
    {0, 0, 1, 0},
    {0, 0, 0, 1},
    {1, 0, 1, 1},
}};

}  // namespace

KESSFALL_COMPONENT(Widget);

void Codec<Anchor>::Read(const Data& data, Anchor& anchor, const LinkScope*) {
  if (data.IsList() && data.Items().size() == 2) {
    // Two numbers make a point: [0.5, 1] sets both corners to (0.5, 1), the same as "top".
    anchor.min = anchor.max = Decode<Vec2>(data);
    return;
  }
  const auto edges = data.IsList() ? Decode<std::array<float, 4>>(data) : kAnchors[DecodeChoice(data, kAnchorNames)];
  anchor = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

// Gives all four edges, whichever form was read; a name is not kept.
Data Codec<Anchor>::Show(const Anchor& anchor) { return Encode(Vec4(anchor.min, anchor.max)); }

Vec2 Widget::Size() const { return PlacementOf(Owner()).size; }

Vec2 Widget::ScreenPosition() const {
  const Placement placement = PlacementOf(Owner());
  return placement.ToScreen(placement.size * Pivot());
}

void Widget::SetScreenPosition(Vec2 pixels) {
  const Placement parent = PlacementOf(*Owner().Parent());
  // Both points are taken into the parent's space, so only their difference counts and the anchor
  // or layout slot cancels out. With a parent at 2 pixels per unit, a target 30 pixels to the
  // right adds 15 to `position.x`. The object must have a parent.
  position += parent.FromScreen(pixels) - parent.FromScreen(ScreenPosition());
}

Rect Widget::ScreenRect() const { return PlacementOf(Owner()).ScreenRect(); }

void Widget::BringToFront() { Owner().SetParent(Owner().Parent(), GameObject::Keep::kLocalPose); }

void Widget::Describe(Fields& fields) {
  fields.Optional("anchor", anchor);
  fields.Optional("pivot", pivot);
  fields.Optional("position", position);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("scale", scale);
  fields.Optional("fit", fit);
  fields.Optional("grow", grow);
  fields.Optional("floating", floating);
  fields.Optional("opacity", opacity);
  fields.Optional("clips", clips);
  fields.Optional("blocks", blocks);
  fields.Optional("touchOnly", touchOnly);
  fields.Optional("keysOnly", keysOnly);
  fields.Action("SetOpacity", this, &Widget::SetOpacity);
}

}  // namespace kessfall
