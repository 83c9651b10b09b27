/*
 * Places an object's children in a row, a column or a grid. `Items` collects them with their own
 * sizes, `Measure` settles widths and then the heights that depend on them, and `Arrange` shares
 * out a column's spare height and assigns rectangles. `ContentWidth` and `ContentHeight` reuse the
 * sizing steps without placing anything, and through the free functions of those names they
 * recurse into nested layouts.
 */
#include "platform/ui/layout.h"

#include "platform/ui/label.h"
#include "platform/ui/placement.h"

namespace kessfall {

// A child on its way through the sizing steps; `size` starts as its own and is completed by
// `Measure` and `Arrange`.
struct Layout::Item {
  const GameObject* object;
  Vec2 size;
  float grow;
  bool fitsHeight;
  bool fillsWidth;
};

KESSFALL_COMPONENT(Layout);

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  for (const GameObject* child : Owner().Children()) {
    const WidgetShape& shape = ShapeOf(*child);
    if (!IsShownInParent(*child) || shape.floating) continue;
    const bool hasWidget = static_cast<bool>(child->GetComponent<Widget>());
    const bool fitsWidth = shape.FitsWidth() || !hasWidget;
    // A fitting child's content is added to the size in its shape. The name is qualified because
    // the member `ContentWidth` hides the free function.
    items.push_back({.object = child,
                     .size = shape.size + Vec2(fitsWidth ? kessfall::ContentWidth(*child) : 0, 0),
                     .grow = shape.grow,
                     .fitsHeight = shape.FitsHeight() || !hasWidget,
                     .fillsWidth = flow == Flow::kColumn && !shape.FitsWidth() && shape.size.x == 0});
  }
  return items;
}

void Layout::ShareOut(std::vector<Item>& items, int axis, float room) const {
  // Room of 100 with items of 20 and 30 and a spacing of 10 leaves 40; with `grow` at 1 and 3 they
  // become 30 and 60. Without spare room, items keep their size.
  const float spare = room - Extent(items)[axis];
  float shares = 0;
  for (const Item& item : items) shares += item.grow;
  if (spare <= 0 || shares <= 0) return;
  for (Item& item : items) item.size[axis] += spare * item.grow / shares;
}

std::vector<Layout::Item> Layout::Measure(float width) const {
  std::vector<Item> items = Items();
  const float room = width - 2 * padding.x;
  // Widths come first, since a text's height depends on the width it wraps in.
  if (flow == Flow::kRow) ShareOut(items, 0, room);
  for (Item& item : items) {
    if (item.fillsWidth) item.size.x = room;
    if (item.fitsHeight) item.size.y += kessfall::ContentHeight(*item.object, item.size.x);
  }
  return items;
}

int Layout::Columns(size_t count) const {
  return flow == Flow::kColumn ? 1 : flow == Flow::kRow ? static_cast<int>(count) : columns;
}

Vec2 Layout::Largest(const std::vector<Item>& items) {
  Vec2 largest(0);
  for (const Item& item : items) largest = glm::max(largest, item.size);
  return largest;
}

Vec2 Layout::Extent(const std::vector<Item>& items) const {
  if (items.empty()) return Vec2(0);
  Vec2 extent = Largest(items);
  if (flow == Flow::kGrid) {
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    return Vec2(columns, rows) * (extent + spacing) - spacing;
  }
  const int along = flow == Flow::kRow ? 0 : 1;
  // Starts one spacing short, since the loop adds one per item but gaps lie only between them.
  extent[along] = -spacing;
  for (const Item& item : items) extent[along] += item.size[along] + spacing;
  return extent;
}

std::vector<Layout::Slot> Layout::Arrange(Vec2 size) const {
  std::vector<Item> items = Measure(size.x);
  const Vec2 room = size - 2.0f * padding;
  if (flow == Flow::kColumn) ShareOut(items, 1, room.y);
  for (Item& item : items) {
    if (flow == Flow::kRow && item.size.y == 0) item.size.y = room.y;
  }

  const Vec2 extent = Extent(items);
  const Vec2 largest = Largest(items);
  // With y up, an `align` of 0 means left or bottom and 1 right or top. The pen marks the top left
  // corner of the next cell.
  const Vec2 topLeft = padding + (room - extent) * align + Vec2(0, extent.y);
  Vec2 pen = topLeft;
  std::vector<Slot> slots;
  for (const Item& item : items) {
    const Vec2 cell(flow == Flow::kRow ? item.size.x : largest.x, flow == Flow::kColumn ? item.size.y : largest.y);
    // Hangs the cell below the pen, then divides what the item leaves free in it by `align`.
    const Vec2 corner = pen - Vec2(0, cell.y) + (cell - item.size) * align;
    slots.push_back({item.object, {corner, corner + item.size}});
    const bool endsLine = slots.size() % Columns(items.size()) == 0;
    pen = endsLine ? Vec2(topLeft.x, pen.y - cell.y - spacing) : pen + Vec2(cell.x + spacing, 0);
  }
  return slots;
}

// From `Items` alone, before any sharing out, so an item that fills the column's width adds
// nothing here.
float Layout::ContentWidth() const { return Extent(Items()).x + 2 * padding.x; }

float Layout::ContentHeight(float width) const { return Extent(Measure(width)).y + 2 * padding.y; }

void Layout::Describe(Fields& fields) {
  fields.Optional("flow", flow);
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("align", align);
  fields.Optional("columns", columns);
}

void Layout::Validate() const {
  // `Extent` divides by it, and `Arrange` takes a remainder by it.
  if (columns < 1) throw std::runtime_error("a grid needs at least one column");
}

float ContentWidth(const GameObject& object) {
  // On an object with both, the layout decides and the label is not measured.
  if (const auto layout = object.GetComponent<Layout>()) return layout->ContentWidth();
  const auto label = object.GetComponent<Label>();
  return label ? label->Measure().x : 0;
}

float ContentHeight(const GameObject& object, float width) {
  if (const auto layout = object.GetComponent<Layout>()) return layout->ContentHeight(width);
  const auto label = object.GetComponent<Label>();
  return label ? label->Measure(width).y : 0;
}

}  // namespace kessfall
