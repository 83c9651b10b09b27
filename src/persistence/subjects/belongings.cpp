// What the player carries, wears and holds. `ItemsStatus::LoadSave` puts it on, later in the load.
#include <algorithm>

#include "facility/level_hub.h"
#include "facility/registry.h"
#include "persistence/subjects/subjects.h"
#include "player/equipment/equipment.h"
#include "player/inventory/inventory.h"

namespace kessfall {
namespace {

// An unused record comes back as a default `CarriedItem`, so whatever else the record holds is
// ignored.
CarriedItem ItemOf(const SaveableCellData& record) {
  if (!record.used) return {};
  const ZRN294CupsType* drink = record.cupName ? RoomTemplates::instance->getCup(*record.cupName) : nullptr;
  return {.used = true,
          .name = record.str,
          .img = ResourcesManager::instance->GetSprite(record.str),
          .s = record.s1,
          .itInt = record.it,
          .pickSound = record.pickSound,
          .battery = record.battery,
          .cup = drink ? *drink : ZRN294CupsType(),
          // A cup with no drink is an empty one.
          .cupUsed = record.cupUsed || !drink,
          .clipboardItems = record.clipboardItems.value_or(std::vector<std::string>())};
}

// A save without a list gets an empty one first, so both directions can dereference `items`.
// Saving appends one record per cell and clears nothing, so it expects a save that holds no items
// yet.
void KeepCells(LevelSaveable& save, Transfer keep) {
  if (!save.items) save.items.emplace();
  for (const Ref<CellScript>& cell : Inventory::instance->ics) {
    if (keep.IsRestoring()) {
      // Records are matched by the cell's own number, not by their place in the list, so the order
      // of `ics` may differ between saving and loading. If two records share a number, the first
      // one counts.
      const auto record = std::ranges::find(*save.items, cell->cell, &SaveableCellData::id);
      // A cell without a record is handed an empty item rather than skipped, so nothing it held
      // before the load survives.
      cell->Hold(record == save.items->end() ? CarriedItem() : ItemOf(*record));
    } else {
      save.items->push_back(cell->GetSaveObject());
    }
  }
}

}  // namespace

void KeepBelongings(LevelSaveable& save, Transfer keep) {
  KeepCells(save, keep);
  ItemsStatus& equipment = *ItemsStatus::instance;
  keep(save.s1, equipment.s1);
  keep(save.s2, equipment.s2);
  keep(save.cellS1, equipment.cellS1);
  keep(save.cellS2, equipment.cellS2);
  keep(save.olds1, equipment.old_s1);
  keep(save.using427, equipment.using427);
  keep(save.timer427, equipment.timer427);
  keep(save.wearing714, equipment.wearing714);
  keep(save.wearingVest, equipment.wearingVest);
}

}  // namespace kessfall
