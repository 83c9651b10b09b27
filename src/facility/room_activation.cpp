/*
 * Limits the active rooms to those near the player. StartRoomActivation has the boxes find their
 * room and its neighbours, and switches off rooms without the player. After that, entering a box
 * starts a repeating updRooms, which compares the rooms it wants with the list that the last pass
 * left in RoomTemplates::nearCSOpt. Through that shared list one box can switch off what another
 * switched on. Leaving a box only stops its passes and hides nothing.
 */
#include "facility/room_activation.h"

#include <algorithm>

#include "facility/level_hub.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "platform/core/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kFirstPassDelay = 0.25f;
constexpr float kPassPeriod = 1;
constexpr float kAroundThePlayer = 2.5f;

}  // namespace

KESSFALL_COMPONENT(RoomSHOpt);

void RoomSHOpt::Describe(Fields& fields) {
  fields.State("originalObject", originalObject);
  fields.State("nearRooms", nearRooms);
  fields.State("isHere", isHere);
}

void RoomSHOpt::waitforgeneration() {
  originalObject = GetComponentInParent<Rooms>()->Owner();
  FindNeighbours();
  isHere = HoldsPlayer();
  // A room with a basement has two boxes, and the player is in one at most.
  const auto boxes = originalObject->GetComponentsInChildren<RoomSHOpt>(Inactive::kInclude);
  // Each box of the room computes the same answer, so the order in which they are handled does not
  // matter.
  originalObject->SetActive(std::ranges::any_of(boxes, [](const auto& box) { return box->HoldsPlayer(); }));
}

void RoomSHOpt::FindNeighbours() {
  const Cell here = CellOfRoom(originalObject->Position());
  const std::array sides = {kWest, kEast, kSouth, kNorth};
  // Inactive rooms count too, since boxes handled before this one may have switched theirs off.
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    const Cell cell = CellOfRoom(room->Position());
    room->x = cell.x;
    room->z = cell.y;
    const auto side = std::ranges::find(sides, cell - here);
    // The position in sides is also the index in nearRooms; a side without a room stays null.
    if (side != sides.end()) nearRooms[side - sides.begin()] = room->Owner();
  }
}

bool RoomSHOpt::Touches(const Bounds& box) const { return GetComponent<BoxCollider>()->WorldBounds().Intersects(box); }

bool RoomSHOpt::HoldsPlayer() const {
  const Ref<GameObject> player = FindWithTag(tags::kPlayer);
  return player && Touches(player->GetComponent<CharacterController>()->WorldBounds());
}

void RoomSHOpt::updRooms() {
  if (!isHere) return;
  // Asks the bounds again, so the passes end even when no exit event came.
  if (!HoldsPlayer()) {
    Leave();
    return;
  }
  std::vector<Ref<GameObject>> wanted(nearRooms.begin(), nearRooms.end());
  wanted.push_back(originalObject);
  // Going from A with neighbours B and C to B with neighbours A and D, the old list is B, C, A and
  // the new one A, D, B, so only C goes off.
  for (const Ref<GameObject>& room : std::exchange(RoomTemplates::instance->nearCSOpt, wanted)) {
    if (room && std::ranges::find(wanted, room) == wanted.end()) room->SetActive(false);
  }
  for (const Ref<GameObject>& room : nearRooms) {
    if (room) room->SetActive(true);
  }
}

void RoomSHOpt::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  isHere = true;
  // Without this, a second enter event would start a second series of passes.
  CancelInvoke();
  InvokeRepeating(&RoomSHOpt::updRooms, kFirstPassDelay, kPassPeriod);
}

void RoomSHOpt::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) Leave();
}

void RoomSHOpt::Leave() {
  isHere = false;
  CancelInvoke();
}

// AmbienceRoom adds the boxes in its Start, so an earlier call would find none.
void StartRoomActivation() {
  for (const Ref<Rooms>& room : FindComponents<Rooms>()) {
    const auto boxes = room->GetComponentsInChildren<RoomSHOpt>(Inactive::kInclude);
    if (boxes.empty()) Log::Info("{} dont have RoomSHOpt", room->Name());
    for (const Ref<RoomSHOpt>& box : boxes) box->waitforgeneration();
  }
}

void ActivateRoomAt(const Vec3& position) {
  // A doorway lies between two rooms' boxes, and needs the floor of both.
  const Bounds surroundings = Bounds::Around(position, Vec3(kAroundThePlayer));
  for (const Ref<RoomSHOpt>& box : FindComponents<RoomSHOpt>(Inactive::kInclude)) {
    if (box->originalObject && box->Touches(surroundings)) box->originalObject->SetActive(true);
  }
}

}  // namespace kessfall
