/*
 * Keeps one grip per pointer from its press to its release, and turns raw events into presses,
 * drags and clicks. A press may give the grip a control at once; later moves offer the drag to the
 * pressed object and those above it, which can pass the grip to another control. A control belongs
 * to one grip at a time.
 */
#include "platform/ui/pointer_router.h"

#include <ranges>

namespace kessfall {

const ShownWidget* PointerRouter::Hit(const std::vector<ShownWidget>& shown, Vec2 pixels) {
  for (const ShownWidget& widget : shown | std::views::reverse) {
    const bool stops = widget.blocks || (widget.IsControl() && widget.control->Catches());
    if (stops && widget.Covers(pixels)) return &widget;
  }
  return nullptr;
}

void PointerRouter::Press(const PointerEvent& event, const ShownWidget& hit) {
  Grip& grip = grips_[event.pointer];
  if (grip.control) grip.control->Release();
  grip = {.object = hit.object, .pointer = {event.position, event.position}};
  if (hit.IsControl() && hit.control->interactable && !hit.control->IsPressed()) Take(grip, *hit.control);
}

void PointerRouter::Move(const PointerEvent& event) {
  const auto found = grips_.find(event.pointer);
  if (found == grips_.end()) return;
  Grip& grip = found->second;
  // Steps add up until a control takes the drag: moves of 3 and 4 pixels offer it 7, and its first
  // `OnDrag` gets all 7.
  grip.pointer.step += event.position - std::exchange(grip.pointer.position, event.position);
  if (!grip.dragging) OfferDrag(grip);
  if (!grip.dragging) return;
  Tell(grip, &Control::OnDrag);
  grip.pointer.step = Vec2(0);
}

void PointerRouter::Release(const PointerEvent& event) {
  Move(event);
  // Taken out of the map before any handler runs, so a `Cancel` from within one does not meet this
  // grip again.
  const auto ended = grips_.extract(event.pointer);
  if (!ended || !ended.mapped().HasControl()) return;
  const Grip& grip = ended.mapped();
  if (grip.dragging) {
    Tell(grip, &Control::OnDragEnd);
  } else if (grip.control->interactable && PlacementOf(grip.control->Owner()).ScreenRect().Contains(event.position)) {
    Tell(grip, &Control::OnClick);
  }
  grip.control->Release();
}

void PointerRouter::Cancel() {
  for (const auto& [pointer, grip] : std::exchange(grips_, {})) {
    if (grip.control) grip.control->Release();
  }
}

void PointerRouter::Take(Grip& grip, Control& control) {
  // A control that was switched off under another finger is no longer that finger's.
  for (auto& [pointer, other] : grips_) {
    // The emptied grip loses its object too, so that finger's later moves and release reach
    // nothing.
    if (other.control == control) other = {};
  }
  if (grip.control) grip.control->Release();
  grip.control = control;
  control.pressed_ = true;
  // Must follow the line above, since `Tell` skips a control that is not pressed.
  Tell(grip, &Control::OnPress);
}

void PointerRouter::OfferDrag(Grip& grip) {
  for (Ref<GameObject> object = grip.object; object; object = object->Parent()) {
    const Ref<Control> control = object->GetComponent<Control>();
    if (!control || !control->IsRunning() || !control->interactable || !control->TakesDrag(grip.pointer)) continue;
    if (control != grip.control) {
      // Another finger holds it. The search ends here but is repeated on the next move, as
      // `dragging` is still false.
      if (control->IsPressed()) return;
      Take(grip, *control);
    }
    grip.dragging = true;
    return Tell(grip, &Control::OnDragBegin);
  }
}

void PointerRouter::Tell(const Grip& grip, void (Control::*handler)(const Pointer&)) {
  if (grip.HasControl()) grip.control->Guard([&] { (*grip.control.*handler)(grip.pointer); });
}

}  // namespace kessfall
