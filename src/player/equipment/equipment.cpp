/*
 * Keeps track of what is in use, as a code and a cell for the worn and the held slot, and as
 * separate fields for ring, amulet and vest. Toggle empties a slot, binds the new cell and sets
 * its code, and ChangeItem then has EquipItem or EquipItem2 apply that code. The cell must be
 * bound before its code is set, because a held code without a cell is dropped. Cell indices are
 * kept beside the references so that LoadSave can find the cells again.
 */
#include "player/equipment/equipment.h"

#include <array>

#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/scene/scene.h"
#include "player/equipment/handheld_map.h"
#include "player/equipment/night_vision.h"
#include "player/equipment/radio.h"
#include "player/inventory/inventory.h"
#include "player/sprint_meter.h"

namespace kessfall {
namespace {

enum HeldCode { kRadio = 1, kEndlessRadio = 2, kFirstMap = 3, kLastMap = 6, kBrokenRadio = 7 };

// Indexed by the held code less kFirstMap, so the order matters: code 5 takes the third entry, a
// full map that still needs a battery.
constexpr std::array<NAV::Model, kLastMap - kFirstMap + 1> kMaps = {{
    {.color = Color::Bytes(100, 0, 0)},
    {.color = kBlack},
    {.color = kBlack, .fullMap = true},
    {.color = kBlack, .fullMap = true, .unlimitedBattery = true},
}};

constexpr std::string_view kRing = "zrn714";
constexpr std::string_view kAmulet = "zrn427";
constexpr int kStaminaWithRing = 1;

}  // namespace

KESSFALL_COMPONENT(ItemsStatus);

void ItemsStatus::Describe(Fields& fields) {
  fields.Required("overlay", overlay);
  fields.Required("gasmask", gasmask);
  fields.Required("nvg", nvg);
  fields.Required("zrn178", zrn178);
  fields.Required("nightVision", nightVision_);
  fields.Required("radio", radio);
  fields.Required("radio_broken", radio_broken);
  fields.Required("navigator", navigator);
  fields.Required("zrn427sourceEffect", zrn427sourceEffect);
  fields.Required("zrn427sourceTransform", zrn427sourceTransform);
  fields.Required("decal427", decal427);
  fields.Required("documentObject", documentObject);
  fields.Required("documentPrompt", documentPrompt_);
  fields.Required("monitorPrompt", monitorPrompt_);
  fields.Optional("input", input);
  fields.Required("saveButton", saveButton);
  fields.State("s1", s1);
  fields.State("s2", s2);
  fields.State("old_s1", old_s1);
  fields.State("cs1", cs1);
  fields.State("cs2", cs2);
  fields.State("cellS1", cellS1);
  fields.State("cellS2", cellS2);
  fields.State("wearing714", wearing714);
  fields.State("wearingVest", wearingVest);
  fields.State("using427", using427);
  fields.State("timer427", timer427);
  fields.State("monitor", monitor);
}

// Slot items are matched by the cell itself, but ring, amulet and vests by name, so any cell of
// that name counts as in use.
bool ItemsStatus::IsInUse(const CellScript& cell) const {
  return cs1.Get() == &cell || cs2.Get() == &cell || (cell.name == kRing && wearing714) ||
         (cell.name == kAmulet && using427) || (cell.name == "vest" && wearingVest == kVest) ||
         (cell.name == "finevest" && wearingVest == kFineVest);
}

void ItemsStatus::ChangeItem(int s, int item) {
  if (s == kWornSlot) {
    // Passing the present code empties the slot, and so does passing 0, whatever is there.
    s1 = item == s1 ? 0 : item;
    EquipItem();
  } else if (s == kHeldSlot) {
    s2 = item == s2 ? 0 : item;
    EquipItem2();
  }
}

void ItemsStatus::Bind(int slot, CellScript& cell) {
  (slot == kWornSlot ? cs1 : cs2) = cell;
  (slot == kWornSlot ? cellS1 : cellS2) = cell.cell;
}

void ItemsStatus::Toggle(CellScript& cell) {
  const int slot = cell.s;
  const bool wasInUse = IsInUse(cell);
  // Emptied first even for a swap. With radio code 1 held, setting 1 for a second radio would
  // otherwise put the first away and hold nothing.
  ChangeItem(slot, 0);
  if (wasInUse) return;
  Bind(slot, cell);
  ChangeItem(slot, cell.itInt);
}

void ItemsStatus::PutAway(const CellScript& cell) {
  if (!IsInUse(cell)) return;
  if (cell.s != kNoSlot) {
    // Unbound first, or taking a suit off would drop it.
    (cell.s == kWornSlot ? cs1 : cs2) = nullptr;
    ChangeItem(cell.s, 0);
  } else if (cell.name == kRing) {
    WearRing(false);
  } else if (cell.name == kAmulet) {
    Stop427();
  } else {
    wearingVest = kNoVest;
  }
}

void ItemsStatus::FollowMove(const CellScript& from, CellScript& to) {
  // Bind renews the index as well as the reference. Ring, amulet and vests need nothing here,
  // being tracked by name.
  if (cs1.Get() == &from) Bind(kWornSlot, to);
  if (cs2.Get() == &from) Bind(kHeldSlot, to);
}

void ItemsStatus::ChangeInto(int code) {
  // A copy, since taking the item off may change cs1. The cell is bound again only if it is still
  // in use as a cell.
  const Ref<CellScript> cell = cs1;
  ChangeItem(kWornSlot, 0);
  if (cell && cell->used) cs1 = cell;
  ChangeItem(kWornSlot, code);
}

void ItemsStatus::EquipItem2() {
  // These two lines keep code and cell in step: no cell means no code, and no code means no cell.
  if (!cs2) s2 = 0;
  if (s2 == 0) cs2 = nullptr;
  // Both devices go off before one comes on, so changing from one map to another starts the map
  // afresh.
  radio->Owner().SetActive(false);
  navigator->Owner().SetActive(false);
  radio_broken->SetActive(s2 == kBrokenRadio);
  if (s2 == kRadio || s2 == kEndlessRadio) radio->SwitchOn(s2 == kEndlessRadio);
  if (s2 >= kFirstMap && s2 <= kLastMap) navigator->SwitchOn(kMaps[static_cast<size_t>(s2 - kFirstMap)]);
}

void ItemsStatus::LoadSave() {
  // What was worn before the restore leaves nothing behind.
  const int worn = std::exchange(s1, 0);
  // With the code and cells cleared, EquipItem sees an empty head while the restored code waits in
  // `worn`.
  cs1 = cs2 = nullptr;
  old_s1 = 0;
  EquipItem();

  s1 = worn;
  for (const Ref<CellScript>& cell : Inventory::instance->ics) {
    // The test for 0 matters because an empty slot's index defaults to 0, which would match the
    // cell with that index.
    if (s1 != 0 && cell->cell == cellS1) cs1 = cell;
    if (s2 != 0 && cell->cell == cellS2) cs2 = cell;
  }
  if (s1 != 0) EquipItem();
  // Called even with nothing held, because it also hides devices left on. If no cell matched, it
  // resets s2.
  EquipItem2();
  using427 ? Start427() : Stop427();
}

void ItemsStatus::WearRing(bool worn) {
  wearing714 = worn;
  ApplyRingToStamina();
}

void ItemsStatus::ApplyRingToStamina() const {
  // Here the maximum stays as it is, though WearRing has recorded the change. It takes effect when
  // this is called again elsewhere.
  if (RoomTemplates::instance->roomName == places::kPocketDimension) return;
  FindComponent<Stamina>()->ChangeMaxStamina(wearing714 ? kStaminaWithRing : MeterCells::kLast);
}

}  // namespace kessfall
