/*
 * Finds rooms whose trigger boxes intersect and tries to part them. CheckOverlap pairs each room
 * with its box and then goes through the list once; a room that overlaps when it is reached goes
 * to Repair, which turns it or exchanges it with similar ones. Boxes are measured anew at each
 * test, so every step sees the poses that earlier steps left.
 */
#include "facility/generation/overlap_repair.h"

#include <algorithm>

#include "facility/room_trigger.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace kessfall {
namespace {

/// So that neighbours which merely touch don't count.
constexpr float kBoxShare = 0.95f;

struct Placed {
  Rooms& room;
  Ref<BoxCollider> box;

  // A box 20 wide is compared as 19, half a unit less on each side.
  Bounds Core() const {
    const Bounds bounds = box->WorldBounds();
    return Bounds::Around(bounds.Center(), bounds.Size() * kBoxShare);
  }
  void TurnHalfRound() const { room.Owner().SetRotation(Yaw(room.Owner().EulerAngles().y + 180)); }
};

bool IsOverlaping(const Placed& a, const Placed& b) {
  // DisableOverlapCheck has to be set on both rooms to matter, while fullDisableOverlapCheck on
  // either one is enough.
  if (a.room.DisableOverlapCheck && b.room.DisableOverlapCheck) return false;
  if (a.room.fullDisableOverlapCheck || b.room.fullDisableOverlapCheck) return false;
  if (!a.box || !b.box || !a.Core().Intersects(b.Core())) return false;
  Log::Info("OVERLAPPING: {}; {}", a.room.roomName, b.room.roomName);
  return true;
}

bool ForOverlap(const Placed& placed, const std::vector<Placed>& all) {
  // A room is told from the others by its address, so `placed` must be an element of `all` and not
  // a copy.
  return std::ranges::any_of(all,
                             [&](const Placed& other) { return &other != &placed && IsOverlaping(placed, other); });
}

void Exchange(const Placed& a, const Placed& b) {
  const Vec3 position = a.room.Position();
  const Quat rotation = a.room.Owner().Rotation();
  a.room.Owner().SetPose(b.room.Position(), b.room.Owner().Rotation());
  b.room.Owner().SetPose(position, rotation);
}

void TryExchange(const Placed& a, const Placed& b, const std::vector<Placed>& all) {
  Exchange(a, b);
  // `a` is tested first, so if both overlap, `a` is the one that is turned.
  const Placed* misfit = ForOverlap(a, all) ? &a : ForOverlap(b, all) ? &b : nullptr;
  if (!misfit) return;
  // Only a straight room still meets its neighbours' doors when it is turned round.
  if (a.room.Shape == ROOM2) misfit->TurnHalfRound();
  if (ForOverlap(*misfit, all)) Exchange(a, b);
}

void Repair(const Placed& placed, const std::vector<Placed>& all) {
  if (placed.room.Shape == ROOM2) {
    placed.TurnHalfRound();
    if (!ForOverlap(placed, all)) return;
    // The half turn didn't help, so it is undone before other places are tried.
    placed.TurnHalfRound();
  }
  for (const Placed& other : all) {
    // The same shape keeps the doorways matching, and the same first zone keeps the room among its
    // own kind.
    const bool isAlike = other.room.Shape == placed.room.Shape && other.room.zone[0] == placed.room.zone[0];
    if (&other != &placed && isAlike) TryExchange(placed, other, all);
  }
}

}  // namespace

void CheckOverlap(const std::vector<Ref<Rooms>>& rooms) {
  std::vector<Placed> all;
  for (const Ref<Rooms>& room : rooms) {
    const auto trigger = room->GetComponentInChildren<AmbienceRoom>();
    // A room without the trigger stays listed with no box, and so never counts as overlapping.
    all.push_back({*room, trigger ? trigger->GetComponent<BoxCollider>() : nullptr});
  }
  for (const Placed& placed : all) {
    if (ForOverlap(placed, all)) Repair(placed, all);
  }
}

}  // namespace kessfall
