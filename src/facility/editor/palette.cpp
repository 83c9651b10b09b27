/*
 * Fills one list with the rows of whichever tab is on and passes a choice on: an object's id goes
 * to the grid, which rebuilds its preview, and a map's name goes to the name field. Each change of
 * tab throws the old rows away and builds new ones, so the mark on the chosen row is worked out
 * afresh from the grid or the field.
 */
#include "facility/editor/palette.h"

#include "facility/editor/map_editor.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "facility/spawner.h"
#include "persistence/save_files.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_list.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/label.h"
#include "player/inventory/world_item.h"
#include "shell/texts/game_language.h"

namespace kessfall {

KESSFALL_COMPONENT(EditorPalette);

void EditorPalette::Describe(Fields& fields) {
  fields.Required("grid", grid_);
  fields.Required("name", name_);
  fields.Required("tabs", tabs_);
  fields.Required("rows", rows_);
  fields.Required("row", row_);
}

void EditorPalette::Start() {
  const auto tabs = tabs_->GetComponentsInChildren<Toggle>();
  // The tabs' order has to match Page, since a tab's index is taken as its page.
  for (int page = 0; page < std::ssize(tabs); ++page) {
    tabs[page]->onChange.Listen(*this, [this, page](bool isOn) {
      if (isOn) ShowPage(page);
    });
  }
  // Done after the listeners are in place, so that this fills the first page.
  tabs[kRooms]->SetOn(true);
}

void EditorPalette::ShowPage(int page) {
  for (GameObject* row : rows_->Children()) {
    row->SetActive(false);
    Destroy(*row);
  }
  rows_->GetComponentInParent<ScrollList>()->ScrollTo(0);
  page == kMaps ? ListMaps() : ListObjects(static_cast<Page>(page));
}

void EditorPalette::ListObjects(Page page) {
  for (const Asset<Template>& source : ResourcesManager::instance->Objects) {
    const std::string id(source.Name());
    const Rooms* room = source->Peek<Rooms>();
    const bool isItem = source->Peek<ItemScript>();
    // A template is a room if it has Rooms, else an item if it has ItemScript, else a creature, so
    // it is on one page only; the player's is on none.
    if (id == kPlayerId || page != (room ? kRooms : isItem ? kItems : kCreatures)) continue;
    const std::string note = room ? Localized(fmt::format("editor.shape{}", room->Shape)) : isItem ? ItemName(id) : "";
    AddRow(id, note, id == grid_->RoomName, [this, id] {
      grid_->RoomName = id;
      grid_->ChangeRoom();
    });
  }
}

void EditorPalette::ListMaps() {
  for (const std::string& file : Storage::List(kTemplateFolder)) {
    if (!file.ends_with(kTemplateEnding)) continue;
    const std::string name = file.substr(0, file.size() - kTemplateEnding.size());
    AddRow(name, "", name == name_->Text(), [this, name] { name_->SetText(name); });
  }
}

void EditorPalette::AddRow(const std::string& name, const std::string& note, bool isChosen,
                           std::function<void()> choose) {
  const Ref<GameObject> row = Instantiate(row_, rows_);
  row->SetName(name);
  row->Find("Id")->GetComponent<Label>()->text = name;
  row->Find("Note")->GetComponent<Label>()->text = note;
  Toggle& toggle = *row->GetComponent<Toggle>();
  // Set quietly, and before the listener is added, so that building the list doesn't choose the
  // row again.
  toggle.SetOnQuietly(isChosen);
  toggle.onChange.Listen(*this, [choose = std::move(choose)](bool isOn) {
    if (isOn) choose();
  });
}

}  // namespace kessfall
