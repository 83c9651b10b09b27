/*
 * Turns control names and pixel positions into input events. Every gesture is built from Feed,
 * which runs a frame after each event, so a press and its release fall in different frames. Names
 * are looked up among the sights that the interface reports at that moment, and a tap then goes to
 * the position of the sight found.
 */
#include "drive/playing.h"

#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace kessfall::drive {
namespace {

using Phase = PointerEvent::Phase;

// One above the fingers that a script can hold, so 10: a tap here doesn't get mixed up with a
// finger that a script has down.
constexpr int64_t kOwnFinger = kLastFinger + 1;
constexpr int kDragFrames = 8;
constexpr double kRestSeconds = 0.35;

int64_t PointerInUse() { return Input::TouchInUse() ? kOwnFinger : PointerEvent::kMouse; }

std::optional<Ui::Sight> FindSight(std::string_view name) {
  std::optional<Ui::Sight> found;
  for (const Ui::Sight& sight : Ui::Sights()) {
    // A later sight replaces an earlier one, except that a label never replaces a control. For a
    // label, a control and another label of the same name, the control is the one returned.
    if (sight.object->Name() == name && (!found || sight.isControl || !found->isControl)) found = sight;
  }
  return found;
}

}  // namespace

void Feed(Driver& driver, InputEvent event) {
  Input::Live().Post(std::move(event));
  driver.Frame();
}

void PressKey(Driver& driver, Key key) {
  Feed(driver, KeyEvent{key, true});
  Feed(driver, KeyEvent{key, false});
}

void TapAt(Driver& driver, Vec2 pixels) {
  Feed(driver, PointerEvent{Phase::kPress, pixels, PointerInUse()});
  Feed(driver, PointerEvent{Phase::kRelease, pixels, PointerInUse()});
}

void TapControl(Driver& driver, std::string_view name) {
  const std::optional<Ui::Sight> sight = FindSight(name);
  if (!sight) throw std::runtime_error(fmt::format("no control \"{}\" is visible", name));
  TapAt(driver, sight->position);
}

bool IsVisible(std::string_view name) { return FindSight(name).has_value(); }

void DragBetween(Driver& driver, Vec2 from, Vec2 to) {
  Feed(driver, PointerEvent{Phase::kPress, from, PointerInUse()});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Step 1 of 8 goes an eighth of the way and step 8 lands exactly on `to`. The cast keeps the
    // division from being done in integers, which would give 0 until the last step.
    Feed(driver, PointerEvent{Phase::kMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames), PointerInUse()});
  }
  driver.Wait(kRestSeconds);
  Feed(driver, PointerEvent{Phase::kRelease, to, PointerInUse()});
}

void TypeText(Driver& driver, const std::string& text) {
  if (!Input::Live().IsTyping()) throw std::runtime_error("no field has the focus");
  Feed(driver, TextEvent{text});
}

Json VisibleControls() {
  Json controls = Json::array();
  for (const Ui::Sight& sight : Ui::Sights()) {
    controls.push_back({{"name", sight.object->Name()},
                        {"text", sight.text},
                        {"x", static_cast<int>(sight.position.x)},
                        {"y", static_cast<int>(sight.position.y)}});
  }
  return controls;
}

}  // namespace kessfall::drive
