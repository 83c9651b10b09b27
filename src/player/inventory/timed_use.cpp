/*
 * Holds the player still while a meter fills, then applies the item's effect, found by its id.
 * `StartItem` disables the body and starts `Metter`, which lights the cells one by one and ends in
 * `Apply`. Both a full meter and `Cancel` go through `Finish`, which gives the body back and hides
 * the meter.
 */
#include "player/inventory/timed_use.h"

#include <charconv>

#include "facility/level_hub.h"
#include "player/equipment/equipment.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/inventory/first_aid.h"
#include "player/inventory/inventory.h"
#include "player/inventory/item_kinds.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr std::string_view kPutOnPrefix = "ItemStateS";

void ToggleVest(Vest vest) {
  int& worn = ItemsStatus::instance->wearingVest;
  // Chosen before `worn` changes: the same vest comes off, while the other kind replaces the one
  // being worn.
  ShowHint(worn == vest ? "game.inv.vest.a1" : "game.inv.vest.a2");
  worn = worn == vest ? kNoVest : vest;
}

void PutOn(std::string_view number) {
  int code = 0;
  const auto [end, failure] = std::from_chars(number.begin(), number.end(), code);
  // The whole text must be a number: "12" puts on code 12, and "12a" does nothing.
  if (failure == std::errc() && end == number.end()) ItemsStatus::instance->ChangeInto(code);
}

struct Effect {
  std::string_view id;
  void (*apply)();
  bool usesItemUp;
};

constexpr Effect kEffects[] = {
    {"firstaid", ApplyKit, true},
    {"finefirstaid", ApplyFineKit, true},
    {"firstaid2", ApplyBlueKit, true},
    {"vest", [] { ToggleVest(kVest); }, false},
    {"finevest", [] { ToggleVest(kFineVest); }, false},
};

}  // namespace

KESSFALL_COMPONENT(ItemStateUi);

void ItemStateUi::Describe(Fields& fields) {
  fields.Required("metters", metters);
  fields.State("m", m);
  fields.State("CS", CS);
}

void ItemStateUi::StartItem(CellScript& cs, float time) {
  StartItem(cs.name, time);
  // Must follow the call above, because the other overload clears `CS`.
  CS = cs;
}

void ItemStateUi::StartItem(const std::string& itemName, float time) {
  CS = nullptr;
  Owner().SetActive(true);
  PlayerBody().SetEnabled(false);
  // Ends a meter that is still running, or two of them would light the same cells and both apply
  // an effect.
  StopAllRoutines();
  StartRoutine(Metter(time, itemName));
}

// Takes the name by value, since the routine lives on after `StartItem` returns and a reference
// could outlast its string.
Routine ItemStateUi::Metter(float time, std::string itemName) {
  metters->LightFrom(0, false);
  // With the wait after the loop, the use takes `kLast` + 2 steps of `time`.
  for (m = 0; m <= MeterCells::kLast; ++m) {
    co_await Seconds(time);
    metters->Light(m, true);
  }
  co_await Seconds(time);
  // The item may have been lost in the meantime, or its owner.
  if (!Health::instance->HasDied() && (!CS || CS->name == itemName)) Apply(itemName);
  Inventory::instance->useitem = false;
  Finish();
}

void ItemStateUi::Apply(std::string_view itemName) const {
  if (itemName.starts_with(kPutOnPrefix)) return PutOn(itemName.substr(kPutOnPrefix.size()));
  const Effect* effect = RowFor(kEffects, itemName);
  if (!effect) return;
  effect->apply();
  if (effect->usesItemUp && CS) CS->DeleteItem();
}

void ItemStateUi::Cancel() {
  // `LeaveUseMode` calls this for items without a meter too, such as documents.
  if (!Owner().IsActiveSelf()) return;
  Finish();
  if (!ItemsStatus::instance->wearing714) ItemsStatus::instance->ApplyRingToStamina();
}

void ItemStateUi::Finish() const {
  // The body stays disabled for a dead player or while `NoclipController::en` is set.
  if (!Health::instance->HasDied() && !NoclipController::en) PlayerBody().SetEnabled(true);
  Owner().SetActive(false);
}

}  // namespace kessfall
