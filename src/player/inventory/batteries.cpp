/*
 * Decides from a table of devices what happens when a battery is dragged onto another item. The
 * device's row supplies the hint and says whether a small battery recharges it; a refused battery
 * stays in its cell.
 */
#include "player/inventory/batteries.h"

#include "facility/level_hub.h"
#include "player/equipment/equipment.h"
#include "player/inventory/inventory.h"
#include "player/inventory/item_kinds.h"

namespace kessfall {
namespace {

struct Device {
  std::string_view id;
  bool rechargeable;
  std::string_view smallBatteryHint;
  std::string_view largeBatteryHint;  ///< That one fits nothing.
};

// The id navultimate also fits the pattern nav*, so its own row stands before that one. An empty
// hint means that the attempt passes in silence.
constexpr Device kDevices[] = {
    {"navultimate", false, "game.inv.navnobatplace", "game.inv.navnobatplace"},
    {"nav*", true, "game.inv.navbatreplaced", "game.inv.navbatnotfit"},
    {"veryfineradio", false, "game.inv.radionobatplace", "game.inv.radionobatplace"},
    {"radio", true, "game.inv.radiobatreplaced", "game.inv.radionobatplace"},
    {"fineradio", true, "game.inv.radiobatreplaced", "game.inv.radionobatplace"},
    {"finenvgoggles", false, "game.inv.nvgnobatplace", ""},
    {"nvgoggles", true, "game.inv.nvgbatreplaced", ""},
    {"supernv", true, "game.inv.nvgbatreplaced", ""},
};

constexpr std::string_view kSmallBattery = "bat";
constexpr std::string_view kLargeBattery = "18vbat";

}  // namespace

bool HoldsCharge(std::string_view id) { return RowFor(kDevices, id) != nullptr; }

bool IsBattery(std::string_view id) { return id == kSmallBattery || id == kLargeBattery; }

// The first argument must be a battery, since any name other than the small one's counts as large.
// An item without a row is left alone, with no hint.
void FitBattery(CellScript& battery, CellScript& device) {
  const Device* kind = RowFor(kDevices, device.name);
  if (!kind) return;
  const bool isSmall = battery.name == kSmallBattery;
  const std::string_view hint = isSmall ? kind->smallBatteryHint : kind->largeBatteryHint;
  if (!hint.empty()) ShowHint(hint);
  // The hint has been shown by now, so a refusal is explained too.
  if (!isSmall || !kind->rechargeable) return;

  // The charge is replaced, not added to: a device at 40 ends at 100, and so does one at 90.
  device.battery = kFullCharge;
  battery.DeleteItem();
  ItemsStatus::instance->PutAway(device);
  // Taking goggles off closes the grid, but the player isn't done with it.
  Inventory::instance->SetOpen(true);
}

}  // namespace kessfall
