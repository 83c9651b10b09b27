/*
 * Clears away a level that is being played, so that another can be loaded in its place.
 * `TearDownLevel` works in a fixed order: it empties the player's hands while the player still
 * exists, resets what the hub, the controls and the atmosphere remember, and destroys the objects
 * last. The hub, the inventory and the equipment outlive the level, so they are reset field by
 * field instead of being destroyed.
 */
#include "persistence/teardown.h"

#include "devices/door.h"
#include "events/kit/triggers.h"
#include "events/opening/wake_up.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/level_pause.h"
#include "facility/tags.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/equipment/people_list.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/sprint_meter.h"
#include "player/view/player_fog.h"

namespace kessfall {
namespace {

/// What the player wears and holds belongs to the screens, which stay, and would go on reaching for the player.
void EmptyHands() {
  Inventory& inventory = *Inventory::instance;
  inventory.stateUI->Cancel();
  inventory.useitem = false;
  ItemsStatus& equipment = *ItemsStatus::instance;
  equipment.s1 = equipment.s2 = 0;
  equipment.using427 = false;
  // `LoadSave` comes after the slots and `using427` are cleared, so it puts on the emptied state
  // and not the old one.
  equipment.LoadSave();
  FindComponent<supernv>(Inactive::kInclude)->Clear();
  FindComponent<Stamina>()->Reset();
  NoclipController::en = false;
}

void ResetAtmosphere() {
  // A default `Atmosphere` supplies the indoor values. Just the ambient light and the fog are
  // copied from it; its other settings stay as they are.
  const Atmosphere indoors;
  Atmosphere& atmosphere = Atmosphere::Current();
  atmosphere.ambient = indoors.ambient;
  atmosphere.fogColor = indoors.fogColor;
  atmosphere.fogStart = indoors.fogStart;
  atmosphere.fogEnd = indoors.fogEnd;
  PlayerFog::Clear();
}

void DestroyObjects() {
  for (const auto& trigger : FindComponents<TriggerGameObjects>(Inactive::kInclude)) {
    // What a trigger switched on may lie outside the level's objects and so outlive them. It is
    // switched off here, while the trigger that points to it can still be found.
    if (trigger->gObject && trigger->GetComponentInParent<LevelObject>()) trigger->gObject->SetActive(false);
  }
  for (const auto& object : FindComponents<LevelObject>(Inactive::kInclude)) Destroy(object->Owner());
  for (const auto& door : FindComponents<DoorScript>(Inactive::kInclude)) {
    // Doors without `DoorGeneration` are passed over, and go only if something else here removes
    // them.
    if (door->DoorGeneration) Destroy(door->Owner());
  }
  if (const auto opening = FindComponent<WakeUp>()) Destroy(opening->Owner());
  for (const auto& item : FindComponents<StartItems>(Inactive::kInclude)) item->Delete();
  for (const auto& decal : FindAllWithTag(tags::kFloorDecal, Inactive::kInclude)) Destroy(decal);
}

}  // namespace

void TearDownLevel() {
  // Without a `Health` there is no player to strip, but the rest of the level is still cleared.
  if (Health::instance) EmptyHands();
  RoomTemplates& hub = *RoomTemplates::instance;
  hub.DropHand();
  hub.roomName.clear();
  hub.nearCSOpt.clear();
  hub.intro = false;
  ShowLevelControls(false);
  ResetAtmosphere();
  DestroyObjects();
}

}  // namespace kessfall
