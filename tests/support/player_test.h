#pragma once

#include <string>

#include "facility/level_hub.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "support/scenario_test.h"

namespace kessfall {

/// A new game, with empty pockets and nothing hunting the player.
class PlayerTest : public ScenarioTest {
 protected:
  PlayerTest() { Begin("safe"); }

  void Begin(std::string_view difficulty);

  static Health& Body() { return *Health::instance; }
  static ItemsStatus& Gear() { return *ItemsStatus::instance; }
  static RoomTemplates& Hub() { return *RoomTemplates::instance; }
  static CellScript& CellAt(int index) { return *Inventory::instance->ics.at(static_cast<size_t>(index)); }

  /// Lays an item at the player's feet, and waits until it is in reach.
  Ref<ItemScript> Lay(std::string_view id);
  /// Taps the world.
  void Tap() { Do("tap 640 360"); }
  /// Picks a new item up, and gives its cell.
  CellScript& Give(std::string_view id);

  // These open the inventory first, and work it with the pointer.
  void Open();
  void Use(const CellScript& cell);
  void Drag(const CellScript& from, const CellScript& to);
  void Drop(const CellScript& cell);

  std::vector<std::string> Carried() { return Do("state")["inventory"]; }
  bool Shows(std::string_view text);
  static bool Hints(std::string_view key);
};

}  // namespace kessfall
