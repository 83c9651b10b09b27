/*
 * Connects input and rendering to the widgets that `ShownOnScreen` lists afresh for each question.
 * Pointer events go through the router to the controls, while text and keys go to the focused
 * field. `Draw` paints the screen canvases into one overlay and each running panel canvas into a
 * list of its own, all sharing one glyph atlas.
 */
#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_list.h"
#include "platform/ui/label.h"
#include "platform/ui/painter.h"

namespace kessfall {
namespace {

std::string TextOf(const ShownWidget& widget) {
  if (const auto field = widget.object->GetComponent<InputField>()) return field->Text();
  // A control is named by a label on or below it; any other widget answers only for its own, so a
  // container does not repeat its children's text.
  const auto label =
      widget.IsControl() ? widget.object->GetComponentInChildren<Label>() : widget.object->GetComponent<Label>();
  return label && label->IsEnabled() ? label->text : "";
}

}  // namespace

Ui::Ui() { Input::Live().SetFilter(this); }

Ui::~Ui() { Input::Live().SetFilter(nullptr); }

Ref<Control> Ui::Hovered() { return Live().HoveredAmong(ShownOnScreen()); }

Control* Ui::HoveredAmong(const std::vector<ShownWidget>& shown) const {
  // `Hit` stops at the frontmost widget that blocks, so a control behind a blocking panel is not
  // hovered.
  const ShownWidget* hit = mouse_ && !Input::CursorLocked() ? PointerRouter::Hit(shown, *mouse_) : nullptr;
  return hit && hit->IsControl() && hit->control->interactable ? hit->control : nullptr;
}

std::vector<Ui::Sight> Ui::Sights() {
  const std::vector<ShownWidget> shown = ShownOnScreen();
  const Rect screen{Vec2(0), Input::ScreenSize()};
  std::vector<Sight> sights;
  for (auto widget = shown.begin(); widget != shown.end(); ++widget) {
    std::string text = TextOf(*widget);
    if (text.empty() && !widget->IsControl()) continue;
    // What is left after both cuts decides the position: a widget from 100 to 300 on a screen 200
    // wide keeps 100 to 200, with its middle at 150.
    const Rect rect = widget->placement.ScreenRect().Intersection(widget->clip.value_or(screen)).Intersection(screen);
    const auto hides = [&](const ShownWidget& other) {
      return other.blocks && other.Covers(rect.Center()) && !other.object->IsWithin(*widget->object);
    };
    // Only later entries lie in front. They are tested at the middle alone, and a widget's own
    // descendants do not count as hiding it.
    if (rect.IsEmpty() || std::any_of(widget + 1, shown.end(), hides)) continue;
    sights.push_back({widget->object, std::move(text), rect.Center(), widget->IsControl()});
  }
  return sights;
}

Ref<InputField> Ui::Focus() { return Live().focus_; }

void Ui::SetFocus(Ref<InputField> field) {
  // Swapped before either field is told, so both find the new focus if they ask for it.
  const Ref<InputField> previous = std::exchange(Live().focus_, field);
  if (previous == field) return;
  if (previous) previous->FocusChanged();
  if (field) field->FocusChanged();
}

bool Ui::OnPointer(const PointerEvent& event) {
  // A touch clears the position, which ends hovering until the mouse sends an event again.
  mouse_ = event.pointer == PointerEvent::kMouse ? std::optional(event.position) : std::nullopt;
  const bool isPrimary = event.button == PointerButton::kPrimary;
  if (event.phase == PointerEvent::Phase::kMove) router_.Move(event);
  if (event.phase == PointerEvent::Phase::kRelease && isPrimary) router_.Release(event);
  if (event.phase != PointerEvent::Phase::kPress) return false;

  const std::vector<ShownWidget> shown = ShownOnScreen();
  const ShownWidget* hit = PointerRouter::Hit(shown, event.position);
  // Any button takes the focus away when it is pressed elsewhere, though only the primary one goes
  // on to the router.
  if (focus_ && !focus_->keepsFocus && (!hit || hit->object != &focus_->Owner())) SetFocus(nullptr);
  if (hit && isPrimary) router_.Press(event, *hit);
  // True for any button, even if the widget hit merely blocks.
  return hit != nullptr;
}

void Ui::OnWheel(Vec2 position, float notches) {
  const std::vector<ShownWidget> shown = ShownOnScreen();
  const ShownWidget* hit = PointerRouter::Hit(shown, position);
  if (const auto list = hit ? hit->object->GetComponentInParent<ScrollList>() : nullptr) list->Wheel(notches);
}

bool Ui::IsTyping() const { return focus_ && focus_->IsRunning(); }

// Needs a focused field, which `IsTyping` tells; the same holds for `OnKey`.
void Ui::OnText(const std::string& text) { focus_->Type(text); }

void Ui::OnKey(Key key) { focus_->Edit(key); }

const UiPicture& Ui::Draw() {
  if (!atlas_) atlas_.emplace();
  // May run several times for one picture, which works because `PaintAll` clears the lists before
  // it fills them.
  PaintAll();
  // First the glyphs of earlier pictures go; only if this picture alone is too much does the atlas grow.
  for (bool grow = false; atlas_->MakeRoom(grow); grow = true) PaintAll();
  return picture_;
}

void Ui::PaintAll() {
  picture_.atlas = &atlas_->Picture();
  picture_.overlay.vertices.clear();
  picture_.overlay.batches.clear();
  const std::vector<ShownWidget> shown = ShownOnScreen();
  // Only the overlay gets a hovered control; panels are painted with none.
  Paint(shown, HoveredAmong(shown), picture_.overlay);

  picture_.inWorld.clear();
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    if (!canvas->panel || !canvas->IsRunning()) continue;
    picture_.inWorld.push_back({.toWorld = canvas->PanelToWorld(), .layer = canvas->Owner().GetLayer()});
    Paint(ShownOn(*canvas), nullptr, picture_.inWorld.back().list);
  }
}

void Ui::Paint(const std::vector<ShownWidget>& shown, const Control* hovered, DrawList& list) {
  for (const ShownWidget& widget : shown) {
    // `Painter` divides by the pixels per unit, so a widget scaled to nothing must not reach it.
    if (widget.placement.PixelsPerUnit() == 0 || (widget.clip && widget.clip->IsEmpty())) continue;
    // Often inherited, so graphics on the children of a control take on its look as well.
    const Control* control = widget.control;
    const ControlLook look =
        control ? ControlLook{control == hovered, control->IsPressed(), control->IsSelected()} : ControlLook{};
    Painter painter(list, *atlas_, widget);
    for (const Ref<Graphic>& graphic : widget.object->GetComponents<Graphic>()) {
      const Color tint = graphic->ColorFor(look);
      if (graphic->IsRunning() && tint.a > 0) graphic->Guard([&] { graphic->Paint(painter, tint); });
    }
  }
}

}  // namespace kessfall
