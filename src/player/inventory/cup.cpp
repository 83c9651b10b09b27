#include "player/inventory/cup.h"

#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "player/inventory/world_item.h"

namespace kessfall {
namespace {

constexpr std::string_view kEmptyCup = "Empty Cup";

}  // namespace

KESSFALL_COMPONENT(Cup);

void Cup::Describe(Fields& fields) {
  fields.Required("cylinder", cylinder);
  fields.State("cupName", cupName);
  fields.State("cupused", cupused);
}

void Cup::Start() {
  if (!cupName.empty()) return;
  // Nobody has filled it, so it comes from a save or from a room, and holds the drink that either names.
  const std::string name = GetComponent<LevelObject>()->RoomID;
  const ZRN294CupsType* drink = RoomTemplates::instance ? RoomTemplates::instance->getCup(name) : nullptr;
  SetCup(drink ? *drink : ZRN294CupsType(), name, !drink);
}

void Cup::SetCup(const ZRN294CupsType& cupS, const std::string& n, bool used) {
  cupused = used;
  cup = used ? ZRN294CupsType() : cupS;
  cupName = used ? kEmptyCup : n;
  GetComponent<LevelObject>()->RoomID = cupName;
  GetComponent<ItemScript>()->itemText = used ? cupName : "Cup of " + cupName;
  cylinder->color = cupS.liquidColor;
  cylinder->SetEnabled(!used);
}

}  // namespace kessfall
