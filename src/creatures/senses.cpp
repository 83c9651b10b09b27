/*
 * Answers what a creature can see, how far off things are and where it can go, by searching the
 * scene afresh on each call. The sight tests build on one ray: FirstHit passes through the
 * viewer's own colliders, LookFor compares the tag of what is left, and the player tests choose
 * the point to aim at. Without a player the distance is infinite and sight finds nothing, so
 * callers of those need no null check.
 */
#include "creatures/senses.h"

#include "devices/door.h"
#include "facility/tags.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

/// Far enough into a collider for the next ray to start inside it, and so to pass through it.
constexpr float kThroughOwnSkin = 0.02f;

}  // namespace

Ref<GameObject> FindPlayer() { return FindWithTag(tags::kPlayer); }

float DistanceToPlayer(const Vec3& from) {
  const Ref<GameObject> player = FindPlayer();
  return player ? Distance(from, player->Position()) : kInfinity;
}

std::optional<RaycastHit> FirstHit(const GameObject& viewer, const Vec3& eye, const Vec3& point) {
  const Vec3 direction = Normalized(point - eye);
  auto hit = Physics::Raycast(eye, direction);
  // The eye may lie inside the viewer's own body, so each hit on it restarts the ray 0.02 further
  // along the same direction, until it meets something else or nothing.
  while (hit && hit->Object().IsWithin(viewer))
    hit = Physics::Raycast(hit->point + direction * kThroughOwnSkin, direction);
  return hit;
}

Sight LookFor(const GameObject& viewer, const Vec3& eye, const Vec3& point, std::string_view tag) {
  const auto hit = FirstHit(viewer, eye, point);
  if (!hit) return Sight::kNothing;
  return hit->HasTag(tag) ? Sight::kClear : Sight::kBlocked;
}

Sight LookForPlayer(const GameObject& viewer, const Vec3& eye) {
  const Ref<GameObject> player = FindPlayer();
  return player ? LookFor(viewer, eye, player->Position(), tags::kPlayer) : Sight::kNothing;
}

bool HasLineToPlayer(const GameObject& viewer, const Vec3& eye) {
  if (LookForPlayer(viewer, eye) == Sight::kClear) return true;
  const Ref<GameObject> crown = FindWithTag(tags::kSecondPlayerPoint);
  // This ray counts only if it meets something with the crown's own tag, so it can succeed where
  // low cover hides the body.
  return crown && LookFor(viewer, eye, crown->Position(), tags::kSecondPlayerPoint) == Sight::kClear;
}

void TurnTowards(GameObject& body, const Vec3& direction, float rate) {
  const Vec3 heading = Normalized(Flattened(direction));
  // A direction straight up or down has no heading, and the body then keeps its rotation. At rate
  // 5, a frame of 0.02 seconds covers a tenth of the turn that remains.
  if (heading != Vec3(0)) body.SetRotation(Slerp(body.Rotation(), LookRotation(heading), rate * Time::Delta()));
}

void KeepStep(Animator& animator, std::string_view gait, float groundSpeed, float fadeSeconds) {
  ClipState& state = animator.State(gait);
  state.speed = groundSpeed / state.Clip().groundSpeed;
  // The speed above follows the pace on every call, but the fade starts only once, so this can be
  // called each frame.
  if (!animator.IsPlaying(gait)) animator.CrossFade(gait, fadeSeconds);
}

std::vector<Ref<DoorScript>> DoorsNear(const Vec3& position, float reach) {
  std::vector<Ref<DoorScript>> doors = FindComponents<DoorScript>();
  std::erase_if(doors, [&](const Ref<DoorScript>& door) { return Distance(door->Position(), position) >= reach; });
  return doors;
}

void WakeDoor(DoorScript& door) {
  door.SetEnabled(true);
  if (const auto animator = door.GetComponent<Animator>()) animator->SetEnabled(true);
}

Ref<NTFWayPoint> NearestWayPoint(const Vec3& position, const std::function<bool(const NTFWayPoint&)>& accepts) {
  Ref<NTFWayPoint> nearest;
  float least = kInfinity;
  for (const Ref<NTFWayPoint>& point : FindComponents<NTFWayPoint>(Inactive::kInclude)) {
    const float distance = Distance(point->Position(), position);
    // The filter is asked only about points nearer than the best so far, so it must not count on
    // seeing them all. Of two equally near points the first found stays.
    if (distance >= least || (accepts && !accepts(*point))) continue;
    least = distance;
    nearest = point;
  }
  return nearest;
}

std::vector<Ref<NTFWayPoint>> WayPointsBetween(const Vec3& position, float nearest, float farthest) {
  std::vector<Ref<NTFWayPoint>> points = FindComponents<NTFWayPoint>(Inactive::kInclude);
  std::erase_if(points, [&](const Ref<NTFWayPoint>& point) {
    const float distance = Distance(point->Position(), position);
    return distance <= nearest || distance >= farthest;
  });
  return points;
}

void KillPlayer(std::string_view deathKey, Blood blood) {
  Health& health = *Health::instance;
  // Keeps a second killer from dealing lethal damage again with another death text.
  if (health.IsDead()) return;
  const auto hurt = blood == Blood::kSpilt ? &Health::ChangeHealth : &Health::ChangeHealthWithoutBlood;
  (health.*hurt)(Health::kLethal, Localized(deathKey));
}

}  // namespace kessfall
