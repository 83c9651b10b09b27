/*
 * Polls the key each frame and, if the button is interactable and its object is among
 * `Ui::Sights`, starts `Click`, which calls `onClick` at the end of the frame. The object must
 * have a `Button`.
 */
#include "platform/ui/controls/shortcut.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/ui.h"

namespace kessfall {

KESSFALL_COMPONENT(Shortcut);

void Shortcut::Describe(Fields& fields) { fields.Required("key", key); }

void Shortcut::Update() {
  if (!Input::KeyDown(key) || !GetComponent<Button>()->interactable) return;
  const auto isOwn = [&](const Ui::Sight& sight) { return sight.object == Owner(); };
  if (std::ranges::any_of(Ui::Sights(), isOwn)) StartRoutine(Click());
}

Routine Shortcut::Click() {
  // Whatever the click uncovers must not see the same press.
  co_await EndOfFrame();
  GetComponent<Button>()->onClick();
}

}  // namespace kessfall
