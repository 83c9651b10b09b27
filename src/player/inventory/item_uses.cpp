// What using each item does. A new item is a row of `kUses`.
#include "creatures/habits.h"
#include "creatures/zrn513.h"
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "facility/registry.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/heartbeat.h"
#include "player/inventory/first_aid.h"
#include "player/inventory/inventory.h"
#include "player/inventory/item_kinds.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "player/view/motion_blur.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Negative, so it can't equal a level that `HoldKey` gets from the digit at the end of a key's id.
constexpr int kForestKey = -1;

// Medicine

void DripEyeDrops(float effect, float seconds) {
  const Ref<Blink> eyes = FindComponent<Blink>();
  eyes->EyeDropsEffect = effect;
  eyes->EyeDropsEffectTimer = seconds;
}

void DripStrongestEyeDrops(CellScript&) {
  DripEyeDrops(900, 900);
  FindComponent<Blink>()->EyeDropsMotionBlur = true;
  HoldBlur(MotionBlur::kMostBlur);
}

// Overwrites the timers rather than adding to them, so a second dose starts the time afresh.
void Inject(int staminaSeconds, float staminaDrain, int healingSeconds) {
  const Ref<Stamina> stamina = FindComponent<Stamina>();
  stamina->StaminaEffectTimer = static_cast<float>(staminaSeconds);
  stamina->StaminaEffect = staminaDrain;
  Health::instance->HealTimer = static_cast<float>(healingSeconds);
}

void InjectFine(CellScript&) {
  // Drawn into variables first because C++ leaves the order in which arguments are evaluated open.
  // This way the order of the draws is fixed.
  const int staminaSeconds = Random::Range(20, 30);
  const float staminaDrain = Random::Range(0.5f, 0.8f);
  Inject(staminaSeconds, staminaDrain, Random::Range(20, 40));
}

void InjectVeryFine(CellScript&) {
  // The upper bound is left out of the draw, so this gives 1, 2 or 3. The third outcome has a hint
  // and no other effect.
  const int outcome = Random::Range(1, 4);
  if (outcome == 1) Inject(30, 0.1f, Random::Range(40, 60));
  if (outcome == 2) FindComponent<Stamina>()->SuperMan(true);
  ShowHint(fmt::format("game.inv.veryfinesyringe.a{}", outcome));
}

// The item stays in its cell while the meter runs. `ItemStateUi` removes it at the end if its
// effect uses it up, so rows with this effect must be `kStays`.
void StartTimedUse(CellScript& cell) {
  Inventory::instance->UseItem(cell.img);
  Inventory::instance->stateUI->StartItem(cell);
}

void StartFirstAid(CellScript& cell) {
  // Someone unhurt keeps the kit: the meter isn't started, and nothing else would delete it.
  if (Health::instance->Bloodloss == 0 && Health::instance->Injuries == 0) return ShowHint("game.inv.firstaid");
  StartTimedUse(cell);
}

void CureEverything(CellScript&) {
  Health::instance->HealFully();
  RoomTemplates::instance->ZRN1025state.fill(0);
  FindComponent<Heartbeat>()->infection = 0;
  const Ref<Stamina> stamina = FindComponent<Stamina>();
  // Only a value above 1 is reset. 1.5 becomes 1 with a timer of 1, while the 0.5 of a syringe
  // keeps running.
  if (stamina->StaminaEffect > 1) stamina->StaminaEffect = stamina->StaminaEffectTimer = 1;

  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  // Reads the old infection and clears it in one step. With no chamber in the scene this is false,
  // and the hint is the same one that `pill` and `zrn500death` show.
  const bool wasInfected = chamber && std::exchange(chamber->infection, 0) > 0;
  ShowHint(wasInfected ? "game.inv.zrn500.a1" : "game.inv.zrn500.a2");
}

// Things to read and to show

void Read(CellScript& cell) {
  Inventory::instance->UseItem(cell.img);
  ItemsStatus::instance->OpenDocument(cell.name);
}

void ReadOwnBadge(CellScript& cell) {
  Read(cell);
  // The cell's `battery` serves here as a mark that the badge has been read: the first reading
  // turns 0 into 1 and plays a clip, and later ones are silent.
  if (std::exchange(cell.battery, 1) == 0) PlayAnyAtPlayer("SFX/ZRN/1162/NostalgiaCancer{0}.ogg", 5, 9);
}

void ReadBookOfDiseases(CellScript& cell) {
  auto& diseases = RoomTemplates::instance->ZRN1025state;
  // The size is an upper bound that is itself left out, so the page is a valid index.
  const auto page = static_cast<size_t>(Random::Range(0, static_cast<int>(diseases.size())));
  // `max` keeps an illness that has gone further: 0 becomes 1, but 3 stays 3. With the ring on,
  // the page still opens and nothing is caught.
  if (!ItemsStatus::instance->wearing714) diseases[page] = std::max(diseases[page], 1.0f);
  Inventory::instance->UseItem(cell.img);
  ItemsStatus::instance->OpenDocument(fmt::format("1025_{}", page));
}

// The level lasts only as long as use mode, since `Inventory::Update` sets it back to 0 outside
// it.
void HoldKey(const CellScript& cell, int level) {
  RoomTemplates::instance->UseKeyCard = level;
  Inventory::instance->UseItem(cell.img);
}

void HoldHand(CellScript& cell) {
  RoomTemplates::instance->UseHand = cell.name;
  Inventory::instance->UseItem(cell.img);
}

// Oddities

void SmokeCigarette(CellScript& cell) {
  const int thought = Random::Range(1, 7);
  ShowHint(fmt::format("game.inv.cigarette.a{}", thought));
  // Two of the six thoughts end the cigarette. The choice is made here, so its row has to be
  // `kStays`.
  if (thought == 3 || thought == 6) cell.DeleteItem();
}

void SmokeJoint(CellScript&) {
  // The ring stops the effect, but the row is `kUsedUp`, so the item goes in either case.
  if (ItemsStatus::instance->wearing714) return ShowHint("game.inv.zrn420.a1");
  ShowHint("game.inv.zrn420.a2");
  GrantAchievement("420");
  PlayAtPlayer("SFX/Music/420J.ogg");
  PlayerBlur().blurAmount = 0.6f;
  PlayerBlur().inPD = true;
}

void SmokeLastJoint(CellScript&) {
  if (ItemsStatus::instance->wearing714) return ShowHint("game.inv.zrn420.a1");
  ShowHint("game.inv.zrn420.a3");
  Health::instance->ChangeHealth(Health::kLethal, Localized("game.inv.zrn420.death"));
}

void ToggleRing(CellScript&) {
  ItemsStatus& equipment = *ItemsStatus::instance;
  equipment.WearRing(!equipment.wearing714);
  // Asks the equipment again after the change, so that the hint tells the new state.
  ShowHint(equipment.wearing714 ? "game.inv.zrn714.a1" : "game.inv.zrn714.a2");
}

void ToggleAmulet(CellScript&) {
  ItemsStatus& equipment = *ItemsStatus::instance;
  equipment.using427 ? equipment.Stop427() : equipment.Start427();
  ShowHint(equipment.using427 ? "game.inv.zrn427.a1" : "game.inv.zrn427.a2");
}

void RingBell(CellScript&) {
  PlayAtPlayer("SFX/ZRN/513/Bell1.ogg");
  // Brings in a 513-1 only when none is found, so ringing again doesn't add another beside it.
  if (!FindComponent<ZRN5131>()) Instantiate(ResourcesManager::instance->GetObject("513-1"), kHidingPoint);
}

enum class Item { kStays, kUsedUp };
enum class Grid { kCloses, kStaysOpen };

// One row of the table. `id` is a pattern as `Matches` understands it, and a row that leaves out
// the last fields has no hint and no achievement, and closes the grid.
struct Use {
  std::string_view id;
  Item item;
  void (*effect)(CellScript&);
  std::string_view hint = {};
  std::string_view achievement = {};
  Grid grid = Grid::kCloses;
};

using enum Item;

// `RowFor` takes the first row that matches, so an exact id that a wider pattern also covers would
// have to stand above it. Without a star the whole id must agree: `firstaid` doesn't catch
// `firstaid2`. For `key*` the last character is the level, so `key5` gives 5, and a new key's id
// has to end in a digit.
constexpr Use kUses[] = {
    {"revisioneyedrops", kUsedUp, [](CellScript&) { DripEyeDrops(1.4f, 40); }},
    {"fineeyedrops", kUsedUp, [](CellScript&) { DripEyeDrops(3, 120); }},
    {"supereyedrops", kUsedUp, DripStrongestEyeDrops, "game.inv.ed"},
    {"syringe", kUsedUp, [](CellScript&) { Inject(20, 0.5f, 30); }, "game.inv.syringe"},
    {"finesyringe", kUsedUp, InjectFine, "game.inv.finesyringe"},
    {"veryfinesyringe", kUsedUp, InjectVeryFine},
    {"veryfinefirstaid", kUsedUp, [](CellScript&) { ApplyVeryFineKit(); }, {}, {}, Grid::kStaysOpen},
    {"firstaid", kStays, StartFirstAid},
    {"finefirstaid", kStays, StartFirstAid},
    {"firstaid2", kStays, StartFirstAid},
    {"pill", kUsedUp, [](CellScript&) {}, "game.inv.zrn500.a2"},
    {"zrn500", kUsedUp, CureEverything, {}, "500"},
    {"zrn500death", kUsedUp, [](CellScript&) { ItemsStatus::instance->SkipAmuletHealing(); }, "game.inv.zrn500.a2"},
    {"cup", kStays, [](CellScript& cell) { cell.UseCup(); }},

    {"doc*", kStays, Read},
    {"1048_*", kStays, Read},
    {"badge1", kStays, ReadOwnBadge},
    {"badge2", kStays, Read},
    {"leaflet", kStays, Read},
    {"ticket", kStays, Read},
    {"dh", kStays, Read},
    {"zrn1025", kStays, ReadBookOfDiseases, {}, "1025"},
    {"clipboard", kStays, [](CellScript& cell) { Inventory::instance->openClipBoard(cell); }, {}, {}, Grid::kStaysOpen},
    {"fineclipboard",
     kStays,
     [](CellScript& cell) { Inventory::instance->openFineClipBoard(cell); },
     {},
     {},
     Grid::kStaysOpen},

    {"key*", kStays, [](CellScript& cell) { HoldKey(cell, cell.name.back() - '0'); }},
    {"zrn860", kStays, [](CellScript& cell) { HoldKey(cell, kForestKey); }},
    {"hand*", kStays, HoldHand},
    {"vest", kStays, StartTimedUse},
    {"finevest", kStays, StartTimedUse},

    {"cigarette", kStays, SmokeCigarette},
    {"420", kUsedUp, SmokeJoint},
    {"420s*", kStays, SmokeLastJoint},
    {"zrn714", kStays, ToggleRing, {}, "714"},
    {"zrn427", kStays, ToggleAmulet, {}, "427"},
    {"zrn513", kStays, RingBell, {}, "513"},
};

// Not part of the table, so its empty id is never compared. `UseItem` takes it directly for items
// that have a slot.
constexpr Use kEquip = {"", kStays, [](CellScript& cell) { ItemsStatus::instance->Toggle(cell); }};

}  // namespace

// Uses what this cell holds. An empty cell does nothing, and an item without a slot whose id has
// no row makes its sound and nothing more.
void CellScript::UseItem() {
  if (!used) return;
  PlayPickUpSound(pickSound);
  // The slot decides first: an item with one is toggled as equipment, and a row for its id in
  // `kUses` would not be reached.
  const Use* use = s == kNoSlot ? RowFor(kUses, name) : &kEquip;
  if (!use) return;
  if (!use->achievement.empty()) GrantAchievement(use->achievement);
  if (!use->hint.empty()) ShowHint(use->hint);
  use->effect(*this);
  // Deleted only after the effect, which is given this cell and may still read its name or
  // picture.
  if (use->item == kUsedUp) DeleteItem();
  // Many effects have closed the grid already through `Inventory::UseItem`; the second call then
  // changes nothing. The clipboards must stay open, since closing would hide the window they have
  // just shown.
  if (use->grid == Grid::kCloses) Inventory::instance->SetOpen(false);
}

}  // namespace kessfall
