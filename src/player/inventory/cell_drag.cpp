// Dragging an item: to an empty cell, onto another item, or out of the window.
#include <algorithm>
#include "facility/level_hub.h"
#include "platform/ui/widget.h"
#include "player/equipment/equipment.h"
#include "player/inventory/batteries.h"
#include "player/inventory/cell.h"
#include "player/inventory/clipboard.h"

namespace kessfall {

void CellScript::OnDragBegin(const Pointer&) { GetComponent<Widget>()->BringToFront(); }

void CellScript::OnDrag(const Pointer& pointer) { GetComponent<Widget>()->SetScreenPosition(pointer.position); }

void CellScript::SetDefPos() const { GetComponent<Widget>()->position = originalPos; }

void CellScript::OnDragEnd(const Pointer& pointer) {
  SetDefPos();
  const Ref<CellScript> target = CellAt(pointer.position);
  if (!target) {
    RemoveItem();
  } else if (target != this) {
    DropOn(*target);
  }
}

Ref<CellScript> CellScript::CellAt(Vec2 pixels) const {
  // The gaps between cells count as the nearest one, so that a slip of the finger loses nothing.
  const GameObject& grid = *Owner().Parent();
  if (!grid.GetComponent<Widget>()->ScreenRect().Contains(pixels)) return nullptr;
  const auto distance = [&](const Ref<CellScript>& other) {
    return glm::distance(other->GetComponent<Widget>()->ScreenPosition(), pixels);
  };
  return std::ranges::min(grid.GetComponentsInChildren<CellScript>(), {}, distance);
}

void CellScript::DropOn(CellScript& target) {
  if (!target.used) {
    target.Hold(static_cast<const CarriedItem&>(*this));
    ItemsStatus::instance->FollowMove(*this, target);
    Hold({});
  } else if (ClipboardCapacity(target.name) > 0) {
    if (target.AddToClipboard(name)) DeleteItem();
  } else if (IsBattery(name)) {
    FitBattery(*this, target);
  } else {
    ShowHint("game.inv.cncombine");
  }
}

}  // namespace kessfall
