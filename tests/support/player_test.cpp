/*
 * Turns inventory actions into driver commands: taps, drags and Tab presses aimed at the cells'
 * places on the screen. The helpers read Inventory::instance directly to choose a cell or to see
 * whether a key press is needed, but they change its state through input, except in Begin, which
 * empties the cells itself. Use, Drag and Drop go through Open first, while Give closes the
 * inventory so that its tap reaches the world.
 */
#include "support/player_test.h"

#include "platform/ui/widget.h"
#include "player/player.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

Vec2 PlaceOf(const CellScript& cell) { return cell.GetComponent<Widget>()->ScreenPosition(); }

}  // namespace

void PlayerTest::Begin(std::string_view difficulty) {
  Do("new pockets {}", difficulty);
  Health::notarget = true;
  for (const Ref<CellScript>& cell : Inventory::instance->ics) cell->DeleteItem();
  Do("wait 0.5");
}

Ref<ItemScript> PlayerTest::Lay(std::string_view id) {
  const Ref<ItemScript> item = LayItem(Content::Get<Template>(id), PlayerObject().Position());
  Do("wait 0.1");
  return item;
}

CellScript& PlayerTest::Give(std::string_view id) {
  // Chosen before the item is laid, because the check below expects the pickup to land in the
  // first unused cell. The caller must leave one unused.
  CellScript& cell = **std::ranges::find_if(Inventory::instance->ics, [](const auto& each) { return !each->used; });
  if (Inventory::instance->show) Do("key Tab");
  Lay(id);
  Tap();
  if (cell.name != id) throw std::runtime_error(fmt::format("{} was not picked up", id));
  return cell;
}

void PlayerTest::Open() {
  // Up to two presses: `show` is read again after the first one has run.
  if (Inventory::instance->useitem) Do("key Tab");
  if (!Inventory::instance->show) Do("key Tab");
}

void PlayerTest::Use(const CellScript& cell) {
  Open();
  Do("tap {} {}", PlaceOf(cell).x, PlaceOf(cell).y);
}

void PlayerTest::Drag(const CellScript& from, const CellScript& to) {
  Open();
  Do("drag {} {} {} {}", PlaceOf(from).x, PlaceOf(from).y, PlaceOf(to).x, PlaceOf(to).y);
}

void PlayerTest::Drop(const CellScript& cell) {
  Open();
  Do("drag {} {} 640 40", PlaceOf(cell).x, PlaceOf(cell).y);
}

bool PlayerTest::Shows(std::string_view text) {
  const drive::Json controls = Do("state")["controls"];
  return std::any_of(controls.begin(), controls.end(), [&](const drive::Json& each) { return each["text"] == text; });
}

// A key without a text comes back unchanged, so a misspelt key can't match a hint that shows the
// bare key.
bool PlayerTest::Hints(std::string_view key) { return Localized(key) != key && Hub().Hint() == Localized(key); }

}  // namespace kessfall
