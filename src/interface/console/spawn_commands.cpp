/*
 * Commands that put items and creatures into the level around the player, and the two that list
 * what may be asked for. A typed id is lowercased and must pass Offered before anything is made.
 * The id 106 is the exception: it summons the creature the level already has instead of making a
 * copy.
 */
#include <algorithm>

#include "creatures/statue/statue.h"
#include "creatures/task_force/soldier.h"
#include "creatures/zrn106.h"
#include "facility/level_hub.h"
#include "facility/registry.h"
#include "interface/console/commands.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "player/inventory/world_item.h"
#include "player/player.h"

namespace kessfall::console {
namespace {

// An upper limit, since a draw of 0 lays nothing.
constexpr int kJointDraws = 20;
// std::cos and std::sin take radians, so a step of 18 is two full turns and about 311 degrees:
// each place lies some 49 degrees back from the one before.
constexpr float kRadiansBetweenJoints = 18;
constexpr float kNearestJoint = 0.3f;
// The two axes draw their lengths separately, yet the distance from the middle still falls between
// 0.3 and 0.5.
constexpr float kFarthestJoint = 0.5f;

/// The level hub, which a restore leaves out for a while as it does the player.
RoomTemplates& Hub() { return Need(RoomTemplates::instance, "Level"); }

/// Refuses the command with `refusal` unless the list offers the id.
Asset<Template> Offered(const std::vector<std::string>& list, const std::string& id, const std::string& refusal) {
  Asset<Template> source = Need(ResourcesManager::instance, "Level").GetObject(id);
  // Both must hold: the asset exists and the level's list names it. The comparison is exact, which
  // is why callers lowercase typed ids.
  if (!source || std::ranges::count(list, id) == 0) throw CommandRefusal(refusal);
  return source;
}

Asset<Template> OfferedItem(const std::string& id) {
  return Offered(Hub().items_list, id, "Item not found. Use command 'itemlist'.");
}

void Summon106(const CommandCall& call) {
  ZRN106AI& creature = Need(FindComponent<ZRN106AI>(), "ZRN-106");
  // A contained creature is only reported, not summoned.
  if (creature.captured) return call.Print("ZRN-106 contained.");
  creature.Summon();
  call.Print("ZRN-106 triggered.");
}

void PrintList(const CommandCall& call, std::string_view title, const std::vector<std::string>& list) {
  call.Print("{}", title);
  for (const std::string& id : list) call.Print("{}", id);
}

}  // namespace

void spawnitem(const CommandCall& call) {
  const Vec3 place = NeedPlayer().Position();
  const Asset<Template> source = OfferedItem(Lowercase(call.Word(0)));
  call.Print("{} spawned.", LayItem(source, place)->itemText);
}

void itemlist(const CommandCall& call) { PrintList(call, "Available items:", Hub().items_list); }

void spawnnpc(const CommandCall& call) {
  // The result is dropped; the call demands a player on the 106 path too, which asks for none
  // itself.
  NeedPlayer();
  const std::string id = Lowercase(call.Word(0));
  const auto source = Offered(Hub().npc_list, id, "NPC not found. Use command 'npclist'.");
  if (id == "106") return Summon106(call);

  // A creature's origin is at its feet.
  const Vec3 feet = NeedPlayer().Position() - kUp * (PlayerBody().WorldHeight() / 2);
  // With the player's position at y 5 and a body 2 high, the creature is placed at y 4.
  const GameObject& creature = *Instantiate(source, feet);
  // Soldiers and statues need this switch after being made; other creatures stay as instantiated.
  if (const auto soldier = creature.GetComponent<NTFAI_improved>()) soldier->SetEnabled(true);
  if (const auto statue = creature.GetComponent<ZRN173AI>()) statue->canMove = true;
  call.Print("{} spawned.", id);
}

void npclist(const CommandCall& call) { PrintList(call, "Available NPCs:", Hub().npc_list); }

void weed(const CommandCall&) {
  const Vec3 middle = NeedPlayer().Position();
  const Asset<Template> joint = OfferedItem("420");
  for (int i = 0; i < kJointDraws; ++i) {
    // A skipped draw still uses up its angle, so it leaves a gap in the ring.
    if (Random::Range(0, 2) == 0) continue;
    const float angle = kRadiansBetweenJoints * static_cast<float>(i);
    const float across = std::cos(angle) * Random::Range(kNearestJoint, kFarthestJoint);
    const float along = std::sin(angle) * Random::Range(kNearestJoint, kFarthestJoint);
    LayItem(joint, middle + Vec3(across, 0, along));
  }
  PlayAtPlayer("SFX/Music/420J.ogg");
}

}  // namespace kessfall::console
