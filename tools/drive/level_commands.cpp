/*
 * Answers one command with a snapshot of the running level, as nested JSON. The lists are gathered
 * afresh from the scene's components on each call, inactive ones included, and no frame runs in
 * between, so all parts describe the same moment.
 */
#include "drive/command.h"
#include "facility/generation/forest_generator.h"
#include "facility/level_hub.h"
#include "facility/room.h"
#include "platform/scene/scene.h"
#include "player/inventory/world_item.h"

namespace kessfall::drive {
namespace {

// Rooms that are switched off are listed too, and "active" tells them apart.
Json ListRooms() {
  Json rooms = Json::array();
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    const Cell cell = CellOfRoom(room->Position());
    rooms.push_back({{"name", room->roomName},
                     {"x", cell.x},
                     {"y", cell.y},
                     {"shape", room->Shape},
                     {"angle", room->angle},
                     {"active", room->Owner().IsActive()}});
  }
  return rooms;
}

// One string for each row, one grid value after another. While values have a single digit,
// character 3 of string 5 is the cell at column 3, row 5.
Json ListForestRows() {
  const Ref<ForestGenerator> generator = FindComponent<ForestGenerator>(Inactive::kInclude);
  Json rows = Json::array();
  for (int row = 0; row < ForestGrid::kSide; ++row) {
    std::string digits;
    for (int column = 0; column < ForestGrid::kSide; ++column)
      digits += std::to_string(generator->forest.grid[{column, row}]);
    rows.push_back(digits);
  }
  return rows;
}

Json ListItems() {
  Json items = Json::array();
  for (const Ref<ItemScript>& item : FindComponents<ItemScript>(Inactive::kInclude)) {
    items.push_back({{"id", item->prefab}, {"position", ToJson(item->Position())}});
  }
  return items;
}

Json Level(Driver&, Arguments& arguments) {
  arguments.End();
  const Ref<RoomTemplates> hub = RoomTemplates::instance;
  // Comes before the lists, which look for objects that belong to a level.
  if (!hub) throw std::runtime_error("no level is running");
  // Starts as null and becomes an object at the first key. Json keeps keys in the order they are
  // added, so this is also the order of the output.
  Json level;
  level["seed"] = hub->GeneratorSeed;
  level["seedText"] = hub->originalSeed;
  level["accessCode"] = hub->AccessCode;
  level["mtCode"] = hub->MTCode;
  level["rooms"] = ListRooms();
  level["items"] = ListItems();
  level["forest"] = ListForestRows();
  return level;
}

const Commands kCommands{{"level", Level}};

}  // namespace
}  // namespace kessfall::drive
