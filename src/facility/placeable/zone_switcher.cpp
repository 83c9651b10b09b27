/*
 * Switches groups of objects so that a hand-built level shows one zone. Start runs two timers side
 * by side: one frees the player and the statue from their parents, the other shows zone 1.
 * ChangeZone works out the whole state from its argument, so it does not matter what was shown
 * before.
 */
#include "facility/placeable/zone_switcher.h"

#include "facility/tags.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr int kAllZones = 4;
constexpr float kAdoptionDelay = 3;
// Has to exceed kAdoptionDelay: ChangeZone switches objects off, and a player still parented to
// one of them would go off with it.
constexpr float kFirstZoneDelay = 4;

}  // namespace

KESSFALL_COMPONENT(RoomsManager);

void RoomsManager::Describe(Fields& fields) {
  fields.Optional("LCZ", LCZ);
  fields.Optional("HCZ", HCZ);
  fields.Optional("EZ", EZ);
  fields.State("Player", Player);
  fields.State("zrn173", zrn173);
  fields.Action("ChangeZone", this, &RoomsManager::ChangeZone);
}

void RoomsManager::Start() {
  StartRoutine(PlayerCheck());
  StartRoutine(WaitZone(kFirstZoneDelay));
}

// Takes those who cross zones out of the one they began in.
Routine RoomsManager::PlayerCheck() {
  co_await Seconds(kAdoptionDelay);
  Player = FindWithTag(tags::kPlayer);
  zrn173 = FindWithTag(tags::kStatue);
  if (Player) Player->SetParent(nullptr);
  if (zrn173) zrn173->SetParent(FindObject("NPC's"));
}

Routine RoomsManager::WaitZone(float time) {
  co_await Seconds(time);
  ChangeZone(1);
}

void RoomsManager::ChangeZone(int zone) {
  const auto show = [](const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
      if (object) object->SetActive(shown);
    }
  };
  const std::array zones = {&LCZ, &HCZ, &EZ};
  // Everything goes off first, since an object may belong to two zones.
  for (const auto* objects : zones) show(*objects, false);
  // A 2 matches HCZ alone, a 4 matches on every pass, and a 0 leaves everything hidden as above.
  for (int number = 1; number <= std::ssize(zones); ++number) {
    if (zone == number || zone == kAllZones) show(*zones[number - 1], true);
  }
}

}  // namespace kessfall
