/*
 * Runs a refining cycle on whatever lies in the intake. Trigger callbacks keep the list of items
 * and the player inside; Use starts the cycle and schedules its stages, of which ShutIn closes the
 * doors and Transfer takes the player and the items across. RefineItems asks for the results of
 * all the items together and then lays each one out at the same place relative to the output as
 * its input had in the intake. The setting `g` decides what happens to items and player alike.
 */
#include "devices/refiner/machine.h"

#include <algorithm>

#include "creatures/zrn513.h"
#include "devices/door.h"
#include "facility/level_hub.h"
#include "facility/registry.h"
#include "facility/tags.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/inventory/world_item.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "shell/difficulty.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Seconds into a cycle.
constexpr float kDoorsShutAt = 1.5f;
constexpr float kTransferAt = 7;
constexpr float kFinishedAt = 14;

// Lasts from the shutting of the doors at 1.5 seconds to 11.5, and so hides the move at 7.
constexpr float kBlindSeconds = 10;
constexpr float kDrop = 0.02f;  ///< A result starts above the floor, to find it.
constexpr int kLethalSetting = 0;
constexpr int kFirstImprovingSetting = 3;

// An unknown id is logged and gives null, which both callers take as nothing to spawn.
Asset<Template> TemplateOf(const std::string& id) {
  Asset<Template> source = ResourcesManager::instance->GetObject(id);
  if (!source) Log::Error("Cant Spawn in ZRN-914: {}", id);
  return source;
}

int DifficultyRank() {
  const Ref<GM> mode = FindComponent<GM>();
  // Without a mode it counts as easy; anything neither easy nor normal ranks highest.
  return !mode || mode->easy ? 0 : mode->normal ? 1 : 2;
}

}  // namespace

KESSFALL_COMPONENT(ZRN914);

void ZRN914::Describe(Fields& fields) {
  fields.Required("aud", aud);
  fields.Required("works", works);
  fields.Required("door1", door1);
  fields.Required("door2", door2);
  fields.Required("point1", point1);
  fields.Required("toSpawn", toSpawn);
  fields.Required("recipes", recipes);
  fields.State("g", g);
  fields.State("working", working);
  fields.State("gameobjects", gameobjects);
  fields.State("Player", Player);
}

void ZRN914::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kPlayer)) Player = other.Owner();
  const Ref<ItemScript> item = other.GetComponent<ItemScript>();
  // An item listed twice would be refined twice.
  if (item && std::ranges::find(gameobjects, item) == gameobjects.end()) gameobjects.push_back(item);
}

void ZRN914::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) Player = nullptr;
  std::erase(gameobjects, other.GetComponent<ItemScript>());
}

void ZRN914::Use(bool start) {
  const bool wasWorking = std::exchange(working, start);
  if (!start) {
    SetDoorsOpen(true);
    return;
  }
  // If a cycle is already marked as working, its sound and animation aren't started again, but the
  // stages are still scheduled.
  if (!wasWorking) {
    aud->Play();
    works->Play("Cycle");
  }
  Invoke(&ZRN914::ShutIn, kDoorsShutAt);
  Invoke(&ZRN914::Transfer, kTransferAt);
  Invoke(&ZRN914::Finish, kFinishedAt);
}

void ZRN914::SetDoorsOpen(bool open) const {
  door1->Force(open);
  door2->Force(open);
}

void ZRN914::ShutIn() {
  SetDoorsOpen(false);
  // Whoever is inside at this moment is blinded, and on setting 0 killed as well.
  if (!Player) return;
  FindComponent<Blink>()->EnableBlackScreenForTime(kBlindSeconds);
  if (g != kLethalSetting) return;
  PlayAtPlayer("SFX/ZRN/914/PlayerDeath.ogg");
  Health::instance->ChangeHealth(Health::kLethal, Localized("game.zrn914.death"));
}

void ZRN914::Transfer() {
  if (Player) {
    if (g >= kFirstImprovingSetting) FindComponent<Stamina>()->SuperMan(true);
    // The marker is on the floor and the player's position is half their height above it.
    Player->SetPosition(toSpawn->Position() + kUp * PlayerBody().WorldHeight() / 2.0f);
  }
  RefineItems();
}

void ZRN914::RefineItems() {
  std::erase(gameobjects, nullptr);
  // The list is emptied before anything moves: destroying or moving an item can bring
  // OnTriggerExit, which edits the member list, while the loop runs over its own copy.
  const std::vector<Ref<ItemScript>> items = std::exchange(gameobjects, {});
  RoomTemplates::instance->itemsRefined += static_cast<int>(items.size());
  std::vector<std::string> ids;
  ids.reserve(items.size());
  for (const Ref<ItemScript>& item : items) ids.push_back(item->prefab);

  const std::vector<Refined> results = Refine(recipes, ids, g, DifficultyRank());
  for (size_t index = 0; index < items.size(); ++index) {
    // Results are matched to items by position, so Refine has to give one for each id, in the same
    // order.
    const Refined& result = results[index];
    GameObject& input = items[index]->Owner();
    // An item, a creature and the bell are independent of each other, and one result may bring
    // several. The input is dealt with last, because its position still tells where the new item
    // goes.
    if (!result.item.empty()) SpawnObject(input, result.item);
    if (!result.creature.empty()) SpawnNPC(result.creature);
    if (result.bell) {
      aud->PlayOneShot(SoundContainer::GetClip("SFX/ZRN/513/914Refine.ogg"));
      if (const Ref<ZRN5131> apparition = FindComponent<ZRN5131>()) Destroy(apparition->Owner());
    }
    if (result.consumed) {
      Destroy(input);
    } else {
      // What isn't consumed comes out as it was, moved to the output.
      input.SetPosition(Across(input.Position()));
    }
  }
}

Vec3 ZRN914::Across(const Vec3& position) const {
  // Only the level part of the offset is kept, and the height is the output's. An item 0.5 along x
  // from point1 ends up 0.5 along x from toSpawn; no turn is applied, so both places are taken to
  // face the same way.
  return toSpawn->Position() + Flattened(position - point1->Position());
}

void ZRN914::SpawnObject(const GameObject& itemTransform, const std::string& id) const {
  const Asset<Template> source = TemplateOf(id);
  if (source) LayItem(source, Across(itemTransform.Position()) + kUp * kDrop)->Owner().SetRotation(toSpawn->Rotation());
}

void ZRN914::SpawnNPC(const std::string& id) const {
  const Asset<Template> source = TemplateOf(id);
  // A creature appears on the output marker itself, wherever its input lay.
  if (source) Instantiate(source, toSpawn->Position(), toSpawn->Rotation());
}

}  // namespace kessfall
