#include "interface/hud_cover.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace kessfall {

KESSFALL_COMPONENT(HudCover);

void HudCover::Describe(Fields& fields) {
  fields.Required("screens", screens_);
  fields.Required("hud", hud_);
}

void HudCover::OnEnable() { StartRoutine(Cover()); }

// At the end of each frame, so that a screen shown in this frame covers the HUD in its first picture.
Routine HudCover::Cover() {
  while (true) {
    co_await EndOfFrame();
    const bool covered =
        std::ranges::any_of(screens_, [](const Ref<GameObject>& screen) { return screen->IsActive(); });
    for (const Ref<Canvas>& canvas : hud_) canvas->SetEnabled(!covered);
  }
}

}  // namespace kessfall
