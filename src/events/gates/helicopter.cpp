/*
 * Moves and turns a helicopter frame by frame. Crash, Return and the random wandering all go
 * through FlyTo, which replaces the current goal and speed; Update then flies there until Arrive
 * clears WayGG. Where the nose points is settled apart from that, by lookAtPlayer and
 * PlayerDetected.
 */
#include "events/gates/helicopter.h"

#include "events/kit/prop_animators.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kNoseDrop = 8;
constexpr float kTurnRate = 3;
constexpr float kArrivalDistance = 1;
// Counted in frames and not in seconds: at 60 frames a second, a new goal comes about every 8
// seconds.
constexpr int kFramesPerWander = 499;  ///< On average.
constexpr float kSlowestWander = 1.5f;
constexpr float kFastestWander = 4;
constexpr float kCrashSpeed = 14;
constexpr float kReturnSpeed = 5;

}  // namespace

KESSFALL_COMPONENT(Apache);

void Apache::Describe(Fields& fields) {
  fields.Required("Propeller", Propeller);
  fields.Required("Way", Way);
  fields.Required("LookPoint", LookPoint);
  fields.Optional("points", points);
  fields.Optional("PointCrash", PointCrash);
  fields.Optional("returnPoint", returnPoint);
  fields.Optional("rotate", rotate);
  fields.Optional("smoke", smoke);
  fields.Optional("speed", speed);
  fields.Optional("lookAtPlayer", lookAtPlayer);
  fields.State("WayGG", WayGG);
  fields.State("PlayerDetected", PlayerDetected);
}

// Sends it off at once to the `Way` it was given in its fields.
void Apache::Start() { PlayerDetected = WayGG = true; }

void Apache::Update() {
  if (WayGG) {
    Owner().SetPosition(MoveTowards(Position(), Way->Position(), speed * Time::Delta()));
    if (Distance(Position(), Way->Position()) < kArrivalDistance) Arrive();
  }
  if (lookAtPlayer) {
    if (PlayerDetected) TurnTo(PlayerObject().Position());
    return;
  }
  TurnTo(LookPoint->Position());
  // The empty list is ruled out first, so that Pick has something to choose from.
  if (points.empty() || Random::Range(0, kFramesPerWander) != 0) return;
  const Ref<GameObject> next = Random::Pick(points);
  FlyTo(next, Random::Range(kSlowestWander, kFastestWander));
}

void Apache::Crash() {
  rotate->SetEnabled(true);
  FlyTo(PointCrash, kCrashSpeed);
}

void Apache::Return() {
  // With these two flags Update neither turns the helicopter nor reaches the wandering, so no
  // random point can replace returnPoint.
  PlayerDetected = false;
  lookAtPlayer = true;
  FlyTo(returnPoint, kReturnSpeed);
}

void Apache::FlyTo(Ref<GameObject> place, float unitsPerSecond) {
  Way = place;
  speed = unitsPerSecond;
  WayGG = true;
}

void Apache::Arrive() {
  WayGG = false;
  if (Way != PointCrash) return;
  // The spin ends, and so do the rotors.
  for (const Ref<RotateObject>& turning : Owner().GetComponentsInChildren<RotateObject>()) turning->SetEnabled(false);
  Propeller->Stop();
}

void Apache::TurnTo(const Vec3& target) {
  // Covers a share of the remaining angle, 0.06 in a frame of 0.02 seconds, so the turn slows as
  // it closes in.
  Owner().SetRotation(Slerp(Owner().Rotation(), HoverRotation(Position(), target), kTurnRate * Time::Delta()));
}

Quat HoverRotation(const Vec3& position, const Vec3& target) {
  // The target's height plays no part. At 8 units of horizontal distance the nose points 45
  // degrees down, at 80 about 6. The fixed drop also keeps the direction from being zero right
  // above the target.
  return LookRotation({target.x - position.x, -kNoseDrop, target.z - position.z});
}

}  // namespace kessfall
