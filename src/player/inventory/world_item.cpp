/*
 * Tracks which items the player can reach and which of them holds the pick-up marker, the one that
 * a tap takes. Entering an item's trigger sets `canuse` and takes the marker; leaving passes it to
 * another item or clears it. The holder is kept in `RoomTemplates::pickuphand`, which all items
 * share, so each checks that it is the holder before giving the marker up.
 */
#include "player/inventory/world_item.h"

#include <charconv>

#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "player/inventory/batteries.h"
#include "player/player.h"
#include "player/screen_marker.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kReachBox = 3.75f;
constexpr float kLongestFall = 4;

void ClearMarker() {
  RoomTemplates::instance->pickuphand = nullptr;
  if (const Ref<ttt> marker = ttt::PickUpMarker()) marker->ShowPickUpObject(nullptr, "");
}

}  // namespace

KESSFALL_COMPONENT(ItemScript);
KESSFALL_COMPONENT(StartItems);

void ItemScript::Describe(Fields& fields) {
  fields.Required("prefab", prefab);
  fields.Optional("itemText", itemText);
  fields.Optional("s", s);
  fields.Optional("ItemInt", ItemInt);
  fields.Optional("img", img);
  fields.Optional("spr", spr);
  fields.Optional("usedis", usedis);
  fields.Optional("pickSound", pickSound);
  fields.Optional("itemState", itemState);
  fields.Optional("ignoreTrigger", ignoreTrigger);
  fields.State("canuse", canuse);
  fields.State("cantTouch", cantTouch);
}

void ItemScript::Start() {
  // An item that holds a charge needs a `LevelObject` beside it, as its `RoomID` is where the
  // charge is saved.
  if (HoldsCharge(prefab)) ShareChargeWithSave();
  if (!ignoreTrigger) {
    const Ref<BoxCollider> reach = Owner().AddComponent<BoxCollider>();
    reach->SetTrigger(true);
    // Divided by the scale so that the box has the same size in the world for each item: at scale
    // 0.5 it is set to 7.5, which comes out as 3.75.
    reach->SetSize(kReachBox / Owner().Scale());
  }
  Destroy(GetComponent<Rigidbody>());
}

void ItemScript::ShareChargeWithSave() {
  std::string& saved = GetComponent<LevelObject>()->RoomID;
  // What doesn't read as a number leaves the charge as it is.
  std::from_chars(saved.data(), saved.data() + saved.size(), itemState);
  // Written back even when nothing was read, so a new item's starting charge also gets into the
  // save.
  saved = std::to_string(itemState);
}

void ItemScript::CheckGround() const {
  const Vec3 down = -Owner().Up();
  // Items are left out so that the ray can't stop at this item or at another one lying below it.
  const LayerMask ground = LayerMask::All().Without(Layer::kPlayer).Without(Layer::kItems);
  // With no ground within 4 units the item stays at the height it has.
  if (const auto hit = Physics::Raycast(Position(), down, kLongestFall, ground)) Owner().SetPosition(hit->point);
}

void ItemScript::LetPlayerThrough() const {
  if (const auto box = GetComponent<BoxCollider>()) box->IgnoreCollisionWith(PlayerBody());
}

void ItemScript::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer) || cantTouch) return;
  canuse = true;
  TakeMarker();
}

void ItemScript::OnTriggerExit(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  canuse = false;
  // `canuse` is already false here. The marker is cleared only if this item held it and no other
  // item took it over.
  if (HasMarker() && !PassMarkerOn()) ClearMarker();
}

void ItemScript::OnDisable() {
  // After the marker has been passed on, this leaves the new holder's alone.
  if (HasMarker()) ClearMarker();
}

bool ItemScript::HasMarker() const { return RoomTemplates::instance && RoomTemplates::instance->pickuphand == Owner(); }

void ItemScript::TakeMarker() {
  RoomTemplates::instance->pickuphand = Owner();
  ttt::PickUpMarker()->ShowPickUpObject(Owner(), ItemName(prefab));
}

// Takes the first item that fits, not the nearest. Each is measured by its own `usedis`: with the
// default of 2, one that is 2.5 away is skipped even if the player is inside its trigger.
bool ItemScript::PassMarkerOn() const {
  const Vec3 player = PlayerObject().Position();
  for (const Ref<ItemScript>& item : FindComponents<ItemScript>()) {
    if (item.Get() == this || !item->CanBeTaken() || Distance(item->Position(), player) > item->usedis) continue;
    item->TakeMarker();
    return true;
  }
  return false;
}

// The template must have an `ItemScript`, as the result is used without a check.
Ref<ItemScript> LayItem(const Asset<Template>& source, const Vec3& position) {
  const Ref<ItemScript> item = Instantiate(source, position)->GetComponent<ItemScript>();
  item->CheckGround();
  item->LetPlayerThrough();
  return item;
}

// Builds the text's key from the id: `key6` is looked up as `game.items.key6`.
std::string ItemName(std::string_view id) { return Localized(fmt::format("game.items.{}", id)); }

void PlayPickUpSound(int pickSound) {
  PlayAtPlayer(SoundContainer::GetClip("SFX/Interact/PickItem{0}.ogg", pickSound));
}

void StartItems::Delete() const { Destroy(Owner()); }

}  // namespace kessfall
