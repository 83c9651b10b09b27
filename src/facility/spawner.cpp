/*
 * Fills a new facility in a fixed order: the player, then the creatures, then the links between
 * them. IntroducePlayer finds the creatures by searching the scene, so it has to come after they
 * are made. A missing marker only leaves out what belongs on it, and without a player no links are
 * set.
 */
#include "facility/spawner.h"

#include "creatures/zrn066.h"
#include "creatures/zrn106.h"
#include "devices/door_button.h"
#include "facility/level_start.h"
#include "facility/registry.h"
#include "facility/tags.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"
#include "player/first_person_controller.h"
#include "player/inventory/inventory.h"
#include "player/sprint_meter.h"

namespace kessfall {
namespace {

/// Nothing, where the facility has no such marker.
Ref<GameObject> SpawnAt(const Ref<GameObject>& marker, std::string_view id) {
  return marker ? Instantiate(ResourcesManager::instance->GetObject(id), marker->Position()) : nullptr;
}

/// A map laid out by hand may lack the start room, but every room has a place to arrive at.
Ref<GameObject> PlayerMarker() {
  const Ref<GameObject> start = FindWithTag(tags::kPlayerSpawn);
  return start ? start : FindWithTag(tags::kPocketExitPoint);
}

}  // namespace

KESSFALL_COMPONENT(ZRN173Spawner);

void ZRN173Spawner::Describe(Fields& fields) {
  fields.Optional("MTFs", MTFs);
  fields.State("introSpawnPoint", introSpawnPoint);
}

void ZRN173Spawner::Spawn() {
  SpawnPlayer();
  SpawnCreatures();
  if (playerSpawned) IntroducePlayer(*playerSpawned);
  Destroy(this);
}

void ZRN173Spawner::SpawnPlayer() {
  // The point for the opening sequence wins over the tagged markers.
  const Ref<GameObject> marker = introSpawnPoint ? introSpawnPoint : PlayerMarker();
  if (!marker) return;
  playerSpawned = Instantiate(ResourcesManager::instance->GetObject(kPlayerId), marker->Position(), marker->Rotation());
  FindComponent<ZRNLoading>()->player = playerSpawned;
  // Both controllers are still disabled when the spawner is gone, so the player cannot walk until
  // other code enables them.
  playerSpawned->GetComponent<CharacterController>()->SetEnabled(false);
  playerSpawned->GetComponent<FirstPersonController>()->SetEnabled(false);
}

void ZRN173Spawner::SpawnCreatures() const {
  // These creatures take only the marker's position, while the task force below takes its rotation
  // too.
  SpawnAt(FindWithTag(tags::kStatueSpawn), "173");
  SpawnAt(FindWithTag(tags::k106Spawn), "106");
  SpawnAt(FindObject("ZRN066Spawn"), "066");
  if (const auto marker = FindObject("MTF_START")) Instantiate(MTFs, marker->Position(), marker->Rotation());
}

void IntroducePlayer(GameObject& player) {
  if (const auto stamina = FindComponent<Stamina>()) stamina->Player = player.GetComponent<FirstPersonController>();
  // Stamina may be missing, but an Inventory has to exist by now.
  Inventory::instance->Player = player;
  for (const Ref<ZRN106AI>& hunter : FindComponents<ZRN106AI>()) hunter->Player = player;
  for (const Ref<ZRN066>& roller : FindComponents<ZRN066>()) roller->player = player;
  const Ref<GameObject> statue = FindWithTag(tags::kStatue);
  // Buttons in rooms that are switched off need the link too, so inactive ones are included.
  // Without a statue they are given null.
  for (const Ref<testhand>& button : FindComponents<testhand>(Inactive::kInclude)) button->zrn173 = statue;
}

}  // namespace kessfall
