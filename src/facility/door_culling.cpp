/*
 * Switches doors on and off by their distance from the player, on two timers: checks at 3, 9, 15
 * seconds and so on, and a new listing of the doors every 30. Check works only from the list, so a
 * door made since the last listing is left as it is until updList has run.
 */
#include "facility/door_culling.h"

#include "devices/door.h"
#include "facility/level_object.h"
#include "facility/tags.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kReach = 50;
constexpr float kFirstCheckDelay = 3;
constexpr float kCheckPeriod = 6;
constexpr float kListingPeriod = 30;
constexpr float kListingDelay = 2;

}  // namespace

KESSFALL_COMPONENT(Enable_Disable);

void Enable_Disable::Describe(Fields& fields) { fields.State("doors", doors); }

void Enable_Disable::Start() {
  if (!HasTag(tags::kPlayer)) {
    Destroy(this);
    return;
  }
  InvokeRepeating(&Enable_Disable::Check, kFirstCheckDelay, kCheckPeriod);
  InvokeRepeating(&Enable_Disable::updList, kListingPeriod, kListingPeriod);
}

void Enable_Disable::Check() {
  for (const Ref<GameObject>& door : doors) {
    if (door) door->SetActive(Distance(door->Position(), Position()) <= kReach);
  }
}

void Enable_Disable::updateObjects() { Invoke(&Enable_Disable::updList, kListingDelay); }

void Enable_Disable::updList() {
  doors.clear();
  // Switched-off doors count too; without them, a door that Check had hidden would drop out of the
  // list and never come back on.
  for (const Ref<DoorScript>& door : FindComponents<DoorScript>(Inactive::kInclude)) {
    if (door->DoorGeneration) doors.emplace_back(door->Owner());
  }
}

void Enable_Disable::ClearAllBut(std::string_view roomTag) {
  CancelInvoke();
  for (const Ref<LevelObject>& object : FindComponents<LevelObject>()) {
    if (!object->HasTag(roomTag) && !object->HasTag(tags::kPlayer)) Destroy(object->Owner());
  }
  Destroy(this);
}

void CullDoors() {
  if (const auto culling = FindComponent<Enable_Disable>()) culling->Check();
}

}  // namespace kessfall
