/*
 * Turns the objects below a canvas into placements, each a matrix to pixels and a size in the
 * widget's own units. `Collect` walks down from a canvas, handing opacity, clip and control from
 * parent to child, while `PlacementOf` climbs from one object to its root. Both go through
 * `PlaceChild`, so drawing, pressing and questions from the game agree on where a widget is.
 */
#include "platform/ui/placement.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/layout.h"

namespace kessfall {
namespace {

constexpr float kUnusableOpacity = 0.35f;

bool SuitsInput(const WidgetShape& shape) { return Input::TouchInUse() ? !shape.keysOnly : !shape.touchOnly; }

Placement RootPlacement(float pixelsPerUnit, Vec2 size) {
  return {Mat3(pixelsPerUnit, 0, 0, 0, pixelsPerUnit, 0, 0, 0, 1), size};
}

Rect AnchoredRect(const GameObject& object, const WidgetShape& shape, Vec2 parentSize) {
  const Rect span{shape.anchor.min * parentSize, shape.anchor.max * parentSize};
  // Anchored from 0 to 1 in a parent 200 wide, with a size of -20 and the pivot at 0.5, a widget
  // is 180 wide and runs from 10 to 190. A fitted axis ignores the span and adds `shape.size` to
  // the content. Width comes first because the content's height depends on it.
  Vec2 size = span.Size() + shape.size;
  if (shape.FitsWidth()) size.x = shape.size.x + ContentWidth(object);
  if (shape.FitsHeight()) size.y = shape.size.y + ContentHeight(object, size.x);
  const Vec2 corner = span.At(shape.Pivot()) - size * shape.Pivot();
  return {corner, corner + size};
}

std::vector<Layout::Slot> SlotsIn(const GameObject& object, const Placement& placement) {
  const Layout* layout = object.GetComponent<Layout>().Get();
  return layout && layout->IsEnabled() ? layout->Arrange(placement.size) : std::vector<Layout::Slot>();
}

Placement PlaceChild(const GameObject& child, const Placement& parent, const std::vector<Layout::Slot>& slots) {
  const WidgetShape& shape = ShapeOf(child);
  const auto slot = std::ranges::find(slots, &child, &Layout::Slot::child);
  const Rect rect = slot == slots.end() ? AnchoredRect(child, shape, parent.size) : slot->rect;

  const float angle = glm::radians(shape.rotation);
  const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * shape.scale.x;
  const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * shape.scale.y;
  const Vec2 toPivot = rect.Size() * shape.Pivot();
  // Keeps the pivot in place however the widget is turned or scaled: a 100 by 40 rectangle turned
  // 90 degrees about its middle has its origin at (70, -30) from its corner. The returned size is
  // unscaled, as the matrix holds the scale.
  const Vec2 origin = rect.min + shape.position + toPivot - right * toPivot.x - up * toPivot.y;
  return {parent.toScreen * Mat3(Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1)), rect.Size()};
}

/// `shown` comes with the object's placement, and the rest as its parent left it.
void Collect(ShownWidget shown, std::vector<ShownWidget>& all) {
  const GameObject& object = *shown.object;
  const WidgetShape& shape = ShapeOf(object);
  shown.opacity *= shape.opacity;
  shown.blocks = shape.blocks;
  // Drops the whole subtree, since a child's opacity is a product that includes this one.
  if (shown.opacity <= 0) return;
  if (Control* control = object.GetComponent<Control>().Get(); control && control->IsRunning()) {
    shown.control = control;
    if (!control->interactable) shown.opacity *= kUnusableOpacity;
  }
  // Going in before its children puts a parent behind them. Its clip is still the inherited one:
  // `clips` cuts only what is below.
  all.push_back(shown);

  // Copied out because the loop overwrites `shown.placement` for each child.
  const Placement placement = shown.placement;
  if (shape.clips) shown.clip = placement.ScreenRect().Intersection(shown.clip.value_or(placement.ScreenRect()));
  const std::vector<Layout::Slot> slots = SlotsIn(object, placement);
  for (GameObject* child : object.Children()) {
    if (!IsShownInParent(*child)) continue;
    shown.object = child;
    shown.placement = PlaceChild(*child, placement, slots);
    Collect(shown, all);
  }
}

void Collect(const Canvas& canvas, std::vector<ShownWidget>& all) {
  if (!canvas.IsRunning() || !SuitsInput(ShapeOf(canvas.Owner()))) return;
  Collect({&canvas.Owner(), PlacementOf(canvas.Owner())}, all);
}

}  // namespace

Rect Placement::ScreenRect() const {
  Rect rect{ToScreen(Vec2(0)), ToScreen(Vec2(0))};
  for (const Vec2& corner : {Vec2(size.x, 0), size, Vec2(0, size.y)}) {
    rect = {glm::min(rect.min, ToScreen(corner)), glm::max(rect.max, ToScreen(corner))};
  }
  return rect;
}

bool ShownWidget::Covers(Vec2 pixels) const {
  // The clip is tested in pixels, the widget in its own space, so a turned widget is hit by its
  // true shape and not by its bounding box.
  return (!clip || clip->Contains(pixels)) && Rect{Vec2(0), placement.size}.Contains(placement.FromScreen(pixels));
}

bool ShownWidget::IsControl() const { return control && &control->Owner() == object; }

const WidgetShape& ShapeOf(const GameObject& object) {
  static const WidgetShape kFill{.anchor = {Vec2(0), Vec2(1)}};
  const Widget* widget = object.GetComponent<Widget>().Get();
  return widget ? *widget : kFill;
}

bool IsShownInParent(const GameObject& object) {
  return object.IsActiveSelf() && !object.GetComponent<Canvas>() && SuitsInput(ShapeOf(object));
}

Placement PlacementOf(const GameObject& object) {
  if (const auto canvas = object.GetComponent<Canvas>()) return RootPlacement(canvas->PixelsPerUnit(), canvas->Size());
  if (!object.Parent()) {
    const float pixelsPerUnit = Canvas::ScreenPixelsPerUnit();
    return PlaceChild(object, RootPlacement(pixelsPerUnit, Input::ScreenSize() / pixelsPerUnit), {});
  }
  const GameObject& parent = *object.Parent();
  const Placement around = PlacementOf(parent);
  return PlaceChild(object, around, SlotsIn(parent, around));
}

std::vector<ShownWidget> ShownOn(const Canvas& canvas) {
  std::vector<ShownWidget> all;
  Collect(canvas, all);
  return all;
}

std::vector<ShownWidget> ShownOnScreen() {
  std::vector<Ref<Canvas>> canvases = FindComponents<Canvas>();
  // Stable, so canvases of equal order stay as they were found.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
  std::vector<ShownWidget> all;
  for (const Ref<Canvas>& canvas : canvases) {
    if (!canvas->panel) Collect(*canvas, all);
  }
  return all;
}

}  // namespace kessfall
