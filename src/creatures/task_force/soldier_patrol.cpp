#include <algorithm>

#include "creatures/senses.h"
#include "creatures/task_force/soldier.h"
#include "devices/door.h"
#include "facility/room.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kPatrolSpeed = 3.5f;
constexpr float kArrivalDistance = 1.5f;
/// The player's root is about this far above their feet.
constexpr float kSameFloor = 2;
constexpr float kHopelessDistance = 300;
constexpr float kPostRadius = 0.9f;
constexpr float kPostAngle = 120;
constexpr int kLookAroundOdds = 10;
constexpr int kLooks = 4;
constexpr float kDoorReach = 8;

constexpr float kFlightSpeed = 7;
constexpr float kNearestRefuge = 10;
constexpr float kFarthestRefuge = 75;

constexpr float kStuckWithin = 1.5f;
/// From farther off than this, the player can't see him vanish or appear.
constexpr float kUnwitnessed = 25;

/// One component of a direction to look in: far along the axis either way, or not at all.
float DrawGlance() {
  const int length = Random::Range(5, 10);
  return static_cast<float>(length * Random::Range(-1, 2));
}

}  // namespace

void NTFAI_improved::NTFUpdate() {
  if (rotatingTimes != 0) {
    LookAround();
  } else if (zrn173Detected) {
    ApproachStatue();
  } else {
    Patrol();
  }
}

void NTFAI_improved::LookAround() {
  agent->isStopped = rotatingTimes <= kLooks;
  if (!agent->isStopped) {
    rotatingTimes = 0;
    return;
  }
  toLook.x = DrawGlance();
  toLook.z = DrawGlance();
  ++rotatingTimes;
}

void NTFAI_improved::Patrol() {
  if (Random::Range(0, kLookAroundOdds) == 1) rotatingTimes = 1;
  if (waypoint && IsAtGoal()) {
    if (const auto point = waypoint->GetComponent<NTFWayPoint>()) point->Stop();
    waypoint = nullptr;
    rotatingTimes = 1;
    agent->ResetPath();
    return;
  }
  if (!waypoint) {
    const auto free = [](const NTFWayPoint& point) { return !point.stop && !point.elevator; };
    if (const auto point = NearestWayPoint(Position(), free)) waypoint = point->Owner();
  }
  Move();
}

bool NTFAI_improved::IsAtGoal() {
  const Vec3 offset = waypoint->Position() - Position();
  if (glm::length(Flattened(offset)) <= kArrivalDistance && std::abs(offset.y) < kSameFloor) return true;
  // The nearest point may be on another floor, or behind glass. Having come as near as one can must do, and that is
  // as near as his own route gets him: one to the point itself may end somewhere else than one to his post by it.
  if (!waypoint->GetComponent<NTFWayPoint>() || glm::length(agent->Velocity()) > kPatrolSpeed / 2) return false;
  agent->SetDestination(Post());
  return agent->RemainingDistance() <= kArrivalDistance;
}

void NTFAI_improved::Move() {
  if (!waypoint) return;
  agent->speed = kPatrolSpeed;
  if (Distance(waypoint->Position(), Position()) >= kHopelessDistance) {
    waypoint = nullptr;
    return;
  }
  agent->SetDestination(Post());
}

Vec3 NTFAI_improved::Post() {
  // The squad often shares a way point, so each has a place of his own around it.
  const auto rank = static_cast<float>(std::ranges::find(ntf, Ref<NTFAI_improved>(this)) - ntf.begin());
  const float spread = waypoint->GetComponent<NTFWayPoint>() ? kPostRadius : 0;
  return waypoint->Position() + Yaw(rank * kPostAngle) * kForward * spread;
}

void NTFAI_improved::RunFromZRN(const Asset<AudioClip>& zrnRun) {
  // Before the task force has arrived nothing would move his legs, or bring him back.
  if (!IsRunning()) return;
  rotatingTimes = 0;
  agent->isStopped = false;
  voiceSource->PlayOneShot(zrnRun);

  const auto refuges = WayPointsBetween(Position(), kNearestRefuge, kFarthestRefuge);
  const Ref<NTFWayPoint> refuge = refuges.empty() ? NearestWayPoint(Position()) : Random::Pick(refuges);
  if (!refuge) return;
  agent->speed = kFlightSpeed;
  agent->SetDestination(refuge->Position());
}

void NTFAI_improved::DoorUpdate() {
  if (!Owner().IsActive()) return;
  for (const Ref<DoorScript>& door : DoorsNear(Position(), kDoorReach)) {
    if (door->zrn860door) continue;
    WakeDoor(*door);
    door->OpenNTF();
  }
}

void NTFAI_improved::antiStuck() {
  if (rotatingTimes > 0) return;
  const std::optional<Vec3> before = std::exchange(prevVector, Position());
  if (!before || Distance(*before, Position()) > kStuckWithin || !waypoint || zrn173Detected) return;

  // The nearest room is the one that he is stuck in.
  std::vector<Ref<Rooms>> rooms = FindComponents<Rooms>(Inactive::kInclude);
  if (rooms.size() < 2) return;
  std::ranges::stable_sort(rooms, {}, [&](const Ref<Rooms>& room) { return Distance(room->Position(), Position()); });
  const Ref<NTFWayPoint> way = NearestWayPoint(rooms[1]->Position());
  if (!way || std::min(DistanceToPlayer(Position()), DistanceToPlayer(way->Position())) < kUnwitnessed) return;
  agent->Warp(way->Position());
  waypoint = nullptr;
  NTFUpdate();
}

}  // namespace kessfall
