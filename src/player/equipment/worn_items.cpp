// What each item for the head does when it goes on, and undoes when it comes off.
#include <array>

#include "creatures/way_point.h"
#include "creatures/zrn178.h"
#include "events/dimensions/mask_dimension.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "interface/achievements.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/equipment/night_vision.h"
#include "player/inventory/inventory.h"
#include "player/inventory/item_kinds.h"
#include "player/sprint_meter.h"
#include "shell/sound/music_player.h"

namespace kessfall {
namespace {

constexpr float kChangingSeconds = 0.2f;
// A room with one way point gets one entity, and a room with none gets none.
constexpr size_t kEntitiesPerRoom = 2;

enum class Kind { kNothing, kMask, kGoggles, kDimensionMask, kGlasses };

struct Headgear {
  Kind kind = Kind::kNothing;
  bool tireless = false;  ///< Sprinting costs nothing.
  NightVision::Model goggles = {};
};

/// By code.
constexpr std::array<Headgear, 12> kHeadgear = {{
    {},
    {Kind::kMask},
    {Kind::kMask, true},
    {Kind::kMask},
    {Kind::kGoggles, false, {.color = {0, 1, 0}, .needsCharge = true}},
    {Kind::kGoggles, false, {.color = {1, 0, 0}}},
    {Kind::kGoggles, false, {.color = {0, 0, 1}, .needsCharge = true, .listsPeople = true}},
    {Kind::kDimensionMask},
    {Kind::kDimensionMask, true},
    {Kind::kMask},
    {Kind::kMask},
    {Kind::kGlasses},
}};

// Codes outside the table count as nothing worn: -1 and 12 both give entry 0, as 0 does.
const Headgear& HeadgearOf(int code) {
  return kHeadgear[code > 0 && code < std::ssize(kHeadgear) ? static_cast<size_t>(code) : 0];
}

void RemoveEntities() {
  // Inactive ones are included, so that none is left to turn up later.
  for (const Ref<ZRN178>& entity : FindComponents<ZRN178>(Inactive::kInclude)) Destroy(entity->Owner());
}

void RevealEntities() {
  RemoveEntities();  // A restore brings the saved ones back before it puts the glasses on.
  if (const auto music = FindComponent<Ambience>()) music->ZRN178Start();
  const Asset<Template> entity = ResourcesManager::instance->GetObject("npc178");
  for (const Ref<Rooms>& room : FindComponents<Rooms>()) {
    const auto points = room->GetComponentsInChildren<NTFWayPoint>();
    for (size_t i = 0; i < std::min(points.size(), kEntitiesPerRoom); ++i) Instantiate(entity, points[i]->Position());
  }
}

// Runs whenever headgear comes off, whether or not it was the glasses.
void BanishEntities() {
  if (const auto music = FindComponent<Ambience>()) music->ZRN178Stop();
  RemoveEntities();
}

}  // namespace

// The dimension masks count as masks here, while goggles and glasses don't.
bool ItemsStatus::BreathesThroughMask() const {
  return HeadgearOf(s1).kind == Kind::kMask || HeadgearOf(s1).kind == Kind::kDimensionMask;
}

bool ItemsStatus::WearsNightVision() const { return HeadgearOf(s1).kind == Kind::kGoggles; }

// Acts on the code already in `s1`: zero takes headgear off, a known code puts it on. The screen
// goes black for a moment and the inventory closes in both cases.
void ItemsStatus::EquipItem() {
  CloseViewer();
  // Goggles draw on their cell's charge.
  if (WearsNightVision() && !cs1) s1 = 0;
  // A code without headgear changes nothing further: the overlay, `old_s1` and the inventory stay
  // as they are.
  if (s1 != 0 && HeadgearOf(s1).kind == Kind::kNothing) return;
  s1 == 0 ? TakeOff() : PutOn();
  // Has to follow TakeOff, which reads the old code to learn what is coming off.
  old_s1 = s1;
  FindComponent<Blink>()->EnableBlackScreenForTime(kChangingSeconds);
  Inventory::instance->SetOpen(false);
}

void ItemsStatus::PutOn() {
  const Headgear& worn = HeadgearOf(s1);
  // Whatever is neither goggles nor glasses gets the mask picture.
  overlay->texture = WearsNightVision() ? nvg : worn.kind == Kind::kGlasses ? zrn178 : gasmask;
  // Only goggles set a color of their own. The others carry the model's default white, which
  // clears a tint left on the overlay.
  overlay->color = worn.goggles.color;
  overlay->Owner().SetActive(true);
  if (worn.tireless) FindComponent<Stamina>()->infinityStamina = true;
  if (worn.kind == Kind::kGoggles) nightVision_->SwitchOn(worn.goggles);
  if (worn.kind == Kind::kGlasses) RevealEntities();
  if (worn.kind == Kind::kDimensionMask) {
    GrantAchievement("1499");
    FindComponent<ZRN1499Dimension>()->Teleport();
  }
}

// Undoes the effects of all kinds without asking which was worn, except for the way back from the
// dimension. `s1` is zero by now, so only `old_s1` can tell whether there is one. With code 7 or 8
// there, the player is brought back.
void ItemsStatus::TakeOff() {
  // A suit is too bulky to be packed again.
  if (const Ref<CellScript> cell = std::exchange(cs1, nullptr); cell && cell->name == kHazmatSuit) cell->RemoveItem();
  overlay->Owner().SetActive(false);
  nightVision_->SwitchOff();
  BanishEntities();
  FindComponent<Stamina>()->infinityStamina = false;
  if (HeadgearOf(old_s1).kind == Kind::kDimensionMask) FindComponent<ZRN1499Dimension>()->Back();
}

}  // namespace kessfall
