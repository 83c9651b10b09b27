#include "player/inventory/world_item.h"

#include <charconv>

#include "facility/level_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kReachBox = 3.75f;
constexpr float kLongestFall = 4;

bool HasCharge(std::string_view id) {
  return id.ends_with("radio") || id.starts_with("nav") || id.ends_with("nvgoggles") || id == "supernv";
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
  if (HasCharge(prefab)) ShareChargeWithSave();
  if (!ignoreTrigger) {
    const Ref<BoxCollider> reach = Owner().AddComponent<BoxCollider>();
    reach->SetTrigger(true);
    reach->SetSize(kReachBox / Owner().Scale());
  }
  Destroy(GetComponent<Rigidbody>());
}

void ItemScript::ShareChargeWithSave() {
  std::string& saved = GetComponent<LevelObject>()->RoomID;
  // What doesn't read as a number leaves the charge as it is.
  std::from_chars(saved.data(), saved.data() + saved.size(), itemState);
  saved = std::to_string(itemState);
}

void ItemScript::CheckGround() const {
  const Vec3 down = -Owner().Up();
  const LayerMask ground = LayerMask::All().Without(Layer::kPlayer).Without(Layer::kItems);
  if (const auto hit = Physics::Raycast(Position(), down, kLongestFall, ground)) Owner().SetPosition(hit->point);
}

void StartItems::Delete() const { Destroy(Owner()); }

}  // namespace kessfall
