// What a tap on an item in the world does.
#include <algorithm>

#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/inventory/clipboard.h"
#include "player/inventory/cup.h"
#include "player/inventory/inventory.h"
#include "player/inventory/item_kinds.h"
#include "player/player.h"
#include "player/screen_marker.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr int kKeycardSound = 1;
constexpr float kShockFlashSeconds = 0.2f;
/// What the exchange takes from someone with empty pockets.
constexpr float kPriceInBlood = 27;
constexpr float kPaymentFlashSeconds = 4;

// A screen without a picture also makes its object the place where the player stands, which is
// what marks it as a place to save at.
void LookAtScreen(ItemScript& screen) {
  ItemsStatus::instance->ShowScreen(screen.img);
  if (screen.img.empty()) ItemsStatus::instance->StandAt(screen.Owner());
}

void Electrocute(ItemScript&) {
  Health::instance->ChangeHealth(Health::kLethal, Localized("game.inv.killbat"));
  FindComponent<Blink>()->EnableWhiteScreenForTime(kShockFlashSeconds);
  PlayAtPlayer("SFX/Room/Intro/Light2.ogg");
}

void Start1123Event(ItemScript&) {
  const Ref<GameObject> room = FindWithTag("room1123");
  // Without the room, or with the ring on, the touch has no effect. The state check below keeps
  // further touches from starting the event again once it has left 0.
  if (!room || ItemsStatus::instance->wearing714) return;
  const Ref<LevelObject> identity = room->GetComponent<LevelObject>();
  if (identity->EventState == 0) identity->ActivateEvent();
}

/// Of an item that only one can be carried of.
struct Bulk {
  std::string_view id;
  std::string_view refusal;
};

// The star makes all vests count as one kind: with a `vest` in a cell, a `finevest` is refused
// too. The suit is matched by its exact id.
constexpr Bulk kBulkyItems[] = {{kHazmatSuit, "game.inv.haveHazmat"}, {"*vest", "game.inv.haveVest"}};

struct Find {
  std::string_view id;
  std::string_view achievement;
};

constexpr Find kRareFinds[] = {{"zrn148*", "148"}, {"zrn860", "860"}, {"key6", "omni"}, {"navultimate", "snav"}};

constexpr std::string_view kKeepsakes[] = {"badge2", "oldbadge", "oldkey", "oldcoin", "dh", "ticket"};

// Plays a clip for each keepsake, but shows words only for those that `Recollection` knows;
// `badge2` and `oldcoin` have none.
void Remember(std::string_view id) {
  if (std::ranges::count(kKeepsakes, id) == 0) return;
  PlayAnyAtPlayer("SFX/ZRN/1162/NostalgiaCancer{0}.ogg", 1, 10);
  if (!Recollection(id).empty()) RoomTemplates::instance->ShowText(std::string(Recollection(id)));
}

}  // namespace

// Fixtures come first, so `veryfinevest` gives its own hint although `*vest` matches it as well. A
// refusal returns early and leaves the marker where it is; in the other cases it is offered to
// another item in reach.
void Inventory::AddItem(ItemScript& itm) {
  /// What answers to a touch, and stays where it is.
  struct Fixture {
    std::string_view id;
    void (*touch)(ItemScript&);
  };
  // The table holds plain function pointers, so its lambdas can't capture `this` and reach the
  // inventory through `instance`.
  static constexpr Fixture kFixtures[] = {
      {"screen", LookAtScreen},
      {"veryfinevest", [](ItemScript&) { ShowHint("game.inv.heavyVest"); }},
      {"killbat", Electrocute},
      {"1123", Start1123Event},
      {"1162", [](ItemScript& machine) { instance->ZRN1162(machine); }},
      {"294", [](ItemScript& dispenser) { dispenser.Owner().Send("Open"); }},
  };

  const Bulk* bulk = RowFor(kBulkyItems, itm.prefab);
  if (const Fixture* fixture = RowFor(kFixtures, itm.prefab)) {
    fixture->touch(itm);
  } else if (bulk && std::ranges::any_of(ics, [&](const auto& cell) { return Matches(bulk->id, cell->name); })) {
    return ShowHint(bulk->refusal);
  } else {
    Take(itm);
  }
  itm.PassMarkerOn();
}

void Inventory::Take(ItemScript& itm) {
  const auto free = std::ranges::find_if(ics, [](const auto& cell) { return !cell->used; });
  // With all cells full the item stays in the world. This stands before the achievement, the
  // memory and the sound, so none of them comes without the item.
  if (free == ics.end()) return;
  if (const Find* find = RowFor(kRareFinds, itm.prefab)) GrantAchievement(find->achievement);
  Remember(itm.prefab);
  if (itm.prefab.starts_with("key")) itm.pickSound = kKeycardSound;
  PlayPickUpSound(itm.pickSound);

  CellScript& cell = **free;
  cell.Hold(CarriedItem::Like(itm));
  // An item that a scene offers for a moment is no level object, and holds nothing.
  const Ref<LevelObject> identity = itm.GetComponent<LevelObject>();
  // For a clipboard picked up from the level, `RoomID` carries the entries as text.
  cell.clipboardItems = ClipboardEntries(identity ? identity->RoomID : "", ClipboardCapacity(itm.prefab));
  // The cup's content is kept by a component of the world object, so it has to be copied before
  // that object is destroyed.
  if (const Ref<Cup> cup = itm.GetComponent<Cup>()) cell.SetCup(cup->cup, cup->cupused);
  // From here on `CanBeTaken` is false, so another item's `PassMarkerOn` can't choose this one on
  // its way out.
  itm.canuse = false;
  Destroy(itm.Owner());
  // A vest goes on at once. The cell must be filled by now, because `UseItem` works from the cell
  // and not from the world object.
  if (IsVest(cell.name)) cell.UseItem();
}

// Trades a random carried item, or blood if there is none, for a random gift laid at the machine.
void Inventory::ZRN1162(ItemScript& machine) {
  GrantAchievement("1162");
  const auto play = [&](std::string_view pattern, int first, int last) {
    // The drawn range leaves out its upper bound, so 1 is added to make `last` possible: 0 and 4
    // give one of five clips.
    machine.GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip(pattern, Random::Range(first, last + 1)));
  };
  // A copy, so that erasing the empty cells from it leaves the inventory's own list whole.
  std::vector<Ref<CellScript>> filled = ics;
  std::erase_if(filled, [](const auto& cell) { return !cell->used; });
  if (filled.empty()) {
    Health::instance->ChangeHealth(kPriceInBlood, Localized("game.inv.zrn1162"));
    play("SFX/ZRN/1162/BodyHorrorExchange{0}.ogg", 1, 4);
    FindComponent<Blink>()->EnableWhiteScreenForTime(kPaymentFlashSeconds);
  } else {
    // What is in the hand may be what goes.
    if (useitem) LeaveUseMode();
    Random::Pick(filled)->DeleteItem();
    play("SFX/ZRN/1162/Exchange{0}.ogg", 0, 4);
  }

  // Needs at least one template in `zrn1162spawn` to draw from.
  const Ref<ItemScript> gift = LayItem(Random::Pick(zrn1162spawn), machine.Position());
  // Set by hand so that the gift can be taken without a new trigger contact, and so that the
  // `PassMarkerOn` at the end of `AddItem` can choose it.
  gift->canuse = true;
  machine.canuse = false;
  // Bars the machine while the gift exists. Taking the gift destroys its object and lifts the bar,
  // but as `canuse` is now false, the player has to enter the machine's trigger again.
  machine.cantTouch = gift->Owner();
  ttt::PickUpMarker()->ShowPickUpObject(gift->Owner(), ItemName(gift->prefab));
}

}  // namespace kessfall
