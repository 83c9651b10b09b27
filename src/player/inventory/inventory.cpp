/*
 * Opens and closes the inventory, stops the level while it is open, and keeps use mode, in which
 * an item is in the hand. `show` is the wanted state, and `ChangeState` brings the screen and the
 * pause into line with it. `UseItem` enters use mode and closes the screen; the Tab key leaves it
 * again through `LeaveUseMode`.
 */
#include "player/inventory/inventory.h"

#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "facility/registry.h"
#include "facility/tags.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/inventory/clipboard.h"
#include "shell/loading_screen.h"

namespace kessfall {

KESSFALL_COMPONENT(Inventory);

void Inventory::Describe(Fields& fields) {
  fields.Required("screen", screen_);
  fields.Required("grid", grid_);
  fields.Required("clipboardICS", clipboardICS);
  fields.Required("fineClipBoardICS", fineClipBoardICS);
  fields.Required("useit", useit);
  fields.Required("stateUI", stateUI);
  fields.Optional("zrn1162spawn", zrn1162spawn);
  fields.State("ics", ics);
  fields.State("Player", Player);
  fields.State("show", show);
  fields.State("useitem", useitem);
  fields.Action("SetOpen", this, &Inventory::SetOpen);
}

void Inventory::Awake() { ics = grid_->GetComponentsInChildren<CellScript>(Inactive::kInclude); }

void Inventory::Update() {
  if (!Player) Player = FindWithTag(tags::kPlayer);
  // While another screen has stopped the game, the key is not ours.
  if (Input::KeyDown(Key::kTab) && (show || Time::Scale() > 0)) {
    // In use mode the key only puts the item away. Otherwise closing needs no permission, as
    // `!show` is then false, but opening depends on `MayOpen`.
    useitem ? LeaveUseMode() : SetOpen(!show && MayOpen());
  }
  useit->SetActive(useitem && !ItemsStatus::instance->documentObject->IsActive());
  // Outside use mode the card and the hand are wiped each frame, so whatever sets them must also
  // call `UseItem` or they are lost at the next update.
  if (useitem || !RoomTemplates::instance) return;
  RoomTemplates::instance->UseKeyCard = 0;
  RoomTemplates::instance->UseHand.clear();
}

bool Inventory::MayOpen() const {
  return Health::instance && !Health::instance->HasDied() && !LoadingStatus::IsShown() && Time::Scale() > 0;
}

void Inventory::SetOpen(bool open) {
  show = open;
  ChangeState();
}

void Inventory::ChangeState() {
  // Compares with the real state of the screen, so a repeated call neither closes the viewer nor
  // sets the pause again.
  if (show == screen_->IsActiveSelf()) return;
  if (show) ItemsStatus::instance->CloseViewer();
  // Goes back to the grid each time, or a clipboard left open would still be there at the next
  // opening.
  ShowWindow(*grid_);
  screen_->SetActive(show);
  SetLevelPaused(show);
}

void Inventory::UseItem(const Asset<Texture>& picture) {
  useit->GetComponent<Image>()->texture = picture;
  useitem = true;
  SetOpen(false);
}

void Inventory::LeaveUseMode() {
  stateUI->Cancel();
  ItemsStatus::instance->CloseViewer();
  useitem = false;
}

void Inventory::ShowWindow(const GameObject& window) const {
  for (const Ref<GameObject>& each : {grid_, clipboardICS, fineClipBoardICS}) each->SetActive(each.Get() == &window);
}

void Inventory::ShowEntries(CellScript& clipboard, const GameObject& window) const {
  // Gives the list its full length, so that `at` below finds an entry for each view cell. The
  // views' `cell` numbers must stay below that capacity.
  clipboard.clipboardItems.resize(ClipboardCapacity(clipboard.name));
  for (const Ref<CellScript>& view : window.GetComponentsInChildren<CellScript>(Inactive::kInclude)) {
    const Asset<Template> source =
        ResourcesManager::instance->GetObject(clipboard.clipboardItems.at(static_cast<size_t>(view->cell)));
    const ItemScript* item = source ? source->Peek<ItemScript>() : nullptr;
    view->clipBoard = clipboard;
    // An entry without an item puts an empty one in the view, which clears what an earlier
    // clipboard left there.
    view->Hold(item ? CarriedItem::Like(*item) : CarriedItem());
  }
  ShowWindow(window);
}

}  // namespace kessfall
