/*
 * Carries an item between its two forms, a record in a grid cell and an object lying in the world.
 * Hold swaps a cell's whole record and redraws it, and an empty record clears the cell. DeleteItem
 * has the equipment put the item away before it clears the cell, and RemoveItem builds the world
 * object from the record before calling DeleteItem. Cells in a clipboard's view also write their
 * item's id back to the cell that holds the clipboard.
 */
#include "player/inventory/cell.h"

#include <algorithm>

#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "persistence/records.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/inventory/clipboard.h"
#include "player/inventory/cup.h"
#include "player/inventory/item_kinds.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kExplosionSeconds = 10;

void Drink(const ZRN294CupsType& drink) {
  if (!drink.sound.empty()) PlayAtPlayer(fmt::format("SFX/ZRN/294/{}.ogg", drink.sound));
  if (!drink.message.empty()) RoomTemplates::instance->ShowText(drink.message);
  // Heal subtracts, so the negated values add: a drink with a bloodloss of 10 raises the blood
  // loss by 10, and a negative one heals. Heal doesn't test for death; the next health step does.
  Health::instance->Heal(-drink.bloodloss, -drink.damage);

  const Ref<Blink> eyes = FindComponent<Blink>();
  // Zero means that the drink has no such effect, and leaves one that is already running
  // untouched.
  if (drink.blinkEffectTimer != 0) eyes->BlinkEffectTimer = drink.blinkEffectTimer;
  if (drink.blinkEffect != 0) eyes->BlinkEffect = drink.blinkEffect;
  if (!drink.explosion) return;
  PlayAtPlayer("SFX/Ending/GateB/Nuke2.ogg");
  eyes->EnableWhiteScreenForTime(kExplosionSeconds);
  Health::instance->ChangeHealth(Health::kLethal, drink.deathMessage);
}

}  // namespace

// The drink and the clipboard entries are not filled in here and stay empty.
CarriedItem CarriedItem::Like(const ItemScript& item) {
  return {.used = true,
          .name = item.prefab,
          .img = item.spr,
          .s = item.s,
          .itInt = item.ItemInt,
          .pickSound = item.pickSound,
          .battery = item.itemState};
}

KESSFALL_COMPONENT(CellScript);

void CellScript::Describe(Fields& fields) {
  fields.Required("cell", cell);
  fields.Required("picture", picture_);
  fields.Required("caption", caption_);
  fields.Required("inUseMark", inUseMark_);
  fields.State("used", used);
  fields.State("name", name);
  fields.State("img", img);
  fields.State("s", s);
  fields.State("itInt", itInt);
  fields.State("pickSound", pickSound);
  fields.State("battery", battery);
  fields.State("cup", cup);
  fields.State("cupUsed", cupUsed);
  fields.State("clipboardItems", clipboardItems);
  fields.State("clipBoard", clipBoard);
}

// The resting place is noted before any drag moves the widget, because SetDefPos returns the cell
// to it.
void CellScript::Awake() {
  originalPos = GetComponent<Widget>()->position;
  UpdateState();
}

void CellScript::Update() { inUseMark_->SetActive(ItemsStatus::instance->IsInUse(*this)); }

// Assigns just the carried part, so the cell keeps its index, its clipboard and its widgets. The
// clipboard's list must already reach this index, or at() throws. An empty item writes "" there,
// which frees the place.
void CellScript::Hold(CarriedItem item) {
  static_cast<CarriedItem&>(*this) = std::move(item);
  if (clipBoard) clipBoard->clipboardItems.at(static_cast<size_t>(cell)) = name;
  UpdateState();
}

void CellScript::SetCup(const ZRN294CupsType& c, bool drunk) {
  cup = c;
  cupUsed = drunk;
}

void CellScript::UpdateState() const {
  picture_->Owner().Parent()->SetActive(used);
  picture_->texture = img;
  caption_->text = used ? ItemName(name) : "";
}

// A refused drink isn't used up. Otherwise the cup is marked empty as it is tested, so a second
// tap does nothing.
void CellScript::UseCup() {
  if (!cup.refuseMessage.empty()) {
    RoomTemplates::instance->ShowText(cup.refuseMessage);
  } else if (!std::exchange(cupUsed, true)) {
    Drink(cup);
  }
}

void CellScript::DeleteItem() {
  ItemsStatus::instance->PutAway(*this);
  Hold({});
}

void CellScript::RemoveItem() {
  // An item without a template can't be laid in the world, so it stays in the cell.
  const Asset<Template> source = used ? ResourcesManager::instance->GetObject(name) : nullptr;
  if (!source) return;
  ItemsStatus& equipment = *ItemsStatus::instance;
  if (equipment.cs1 == this) return ShowHint("game.inv.cantdrop");

  const Ref<ItemScript> item = LayItem(source, PlayerObject().Position());
  item->itemState = battery;
  // A cup whose drink has no names is laid down as empty, whatever cupUsed says.
  if (const auto worldCup = item->GetComponent<Cup>()) worldCup->SetCup(cup, cup.Name(), cupUsed || cup.names.empty());
  // The world object keeps the entries as text in its RoomID.
  if (!clipboardItems.empty()) item->GetComponent<LevelObject>()->RoomID = ClipboardText(clipboardItems);
  PlayPickUpSound(item->pickSound);

  // Read first, since DeleteItem clears the name. The vest's state is set after it, so that
  // putting the item away can't overwrite it.
  const bool wasVest = IsVest(name);
  DeleteItem();
  if (wasVest) equipment.wearingVest = kVestDropped;
}

// True tells the caller that the entry is stored and the source item can be deleted; on false it
// must be kept.
bool CellScript::AddToClipboard(const std::string& itemName) {
  if (!FitsOnClipboard(itemName)) {
    ShowHint("game.inv.cncombine");
    return false;
  }
  // Gives a new clipboard its free places: an empty list becomes 10 or 20 entries of "", and the
  // search takes the first.
  clipboardItems.resize(ClipboardCapacity(name));
  const auto free = std::ranges::find(clipboardItems, "");
  if (free == clipboardItems.end()) {
    ShowHint("game.inv.noplaceforitems");
    return false;
  }
  *free = itemName;
  ShowHint(itemName.starts_with("doc") ? "game.inv.docadded" : "game.inv.itemadded");
  PlayPickUpSound(ResourcesManager::instance->GetObject(itemName)->Peek<ItemScript>()->pickSound);
  return true;
}

// A drink is saved by name alone. Absent values mark an item with no drink or no entries, and the
// picture isn't saved.
SaveableCellData CellScript::GetSaveObject() const {
  const bool hasDrink = !cup.names.empty();
  return {.id = cell,
          .str = name,
          .s1 = s,
          .it = itInt,
          .pickSound = pickSound,
          .used = used,
          .cupUsed = hasDrink && cupUsed,
          .cupName = hasDrink ? std::optional(cup.Name()) : std::nullopt,
          .clipboardItems = clipboardItems.empty() ? std::nullopt : std::optional(clipboardItems),
          .battery = battery};
}

}  // namespace kessfall
