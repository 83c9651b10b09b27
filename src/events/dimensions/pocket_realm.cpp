#include "events/dimensions/pocket_realm.h"

#include <algorithm>
#include <array>

#include "events/kit/triggers.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/places.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/motion_blur.h"
#include "shell/sound/music_player.h"

namespace kessfall {
namespace {

/// A lock divides each of these, so the player may know only the side that the point is not on.
constexpr std::array<std::string_view, 3> kDividedRooms = {"checkpoint1", "checkpoint2", "room860"};

bool IsSafeToReturnTo(const Rooms& room) {
  if (room.HasTag(tags::kStartRoom)) return true;
  return room.GetComponent<LevelObject>()->found && std::ranges::count(kDividedRooms, room.roomName) == 0;
}

std::vector<Ref<GameObject>> ExitPoints() {
  std::vector<Ref<GameObject>> points = FindAllWithTag(tags::kPocketExitPoint, Inactive::kInclude);
  std::erase_if(points, [](const Ref<GameObject>& point) {
    const Ref<Rooms> room = point->GetComponentInParent<Rooms>();
    return !room || !IsSafeToReturnTo(*room);
  });
  return points;
}

}  // namespace

KESSFALL_COMPONENT(PocketRealm);

void PocketRealm::Release() {
  const std::vector<Ref<GameObject>> points = ExitPoints();
  if (points.empty()) return;
  const Ref<GameObject> point = Random::Pick(points);
  PlayerObject().SetPosition(point->Position());
  ActivateRoomAt(point->Position());
  CullDoors();
  NoticePlayer();

  // The room's trigger, which gives the place its name, may still overrule these two.
  AllowSaving(true);
  PlayMusic(fmt::format("zone{}", point->GetComponentInParent<Rooms>()->zone.front()));
  PlayAtPlayer("SFX/Room/PocketDimension/Exit.ogg");
  GrantAchievement("pd");
}

void PocketRealm::OnArrival() {
  RoomTemplates& hub = *RoomTemplates::instance;
  if (hub.roomName == places::kMaskDimension) PlayMusic("pd");
  hub.roomName = places::kPocketDimension;
  hub.DropHand();
  hub.DropPickUp();
  AllowSaving(false);
}

void PocketRealm::OnDeparture() {
  // A player whom a restore has replaced never leaves these volumes.
  for (const auto& volume : Owner().GetComponentsInChildren<TriggerGameObjects>()) volume->gObject->SetActive(false);

  RoomTemplates& hub = *RoomTemplates::instance;
  // The mask is no escape: taking it off leads back here.
  if (hub.roomName == places::kMaskDimension) return;
  if (hub.roomName == places::kPocketDimension) hub.roomName.clear();

  AnimTest::instance->ChangeRotation(0);
  PlayerBlur().blurAmount = 0;
  ItemsStatus::instance->ApplyRingToStamina();
  const auto controller = PlayerObject().GetComponent<FirstPersonController>();
  const FirstPersonController unhindered;
  controller->m_WalkSpeed = unhindered.m_WalkSpeed;
  controller->m_RunSpeed = unhindered.m_RunSpeed;
}

}  // namespace kessfall
