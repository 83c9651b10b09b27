/*
 * Cycles through hidden, waiting, leaving and resting, held in waitForPlayer, Waypoint and timer.
 * Appear places it and picks the room to leave for, RingIfSeen starts the delayed departure, and
 * Leave moves it frame by frame, then hides it and begins the rest. Only timer bars miniUpdate
 * from calling Appear, so it may also be placed anew while it waits or leaves.
 */
#include "creatures/zrn513.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr int kAppearOdds = 200;
constexpr float kLift = 0.5f;
constexpr float kEyeHeight = 2;
constexpr float kLingerSeconds = 1.5f;
constexpr float kSpeed = 5;
constexpr float kGoneWithin = 1;
constexpr float kRestSeconds = 20;
constexpr int kShiverOdds = 25;
constexpr float kShiver = 0.02f;

}  // namespace

KESSFALL_COMPONENT(ZRN5131);

void ZRN5131::Describe(Fields& fields) {
  fields.Required("mesh", mesh);
  fields.State("waitForPlayer", waitForPlayer);
  fields.State("Waypoint", Waypoint);
  fields.State("timer", timer);
  fields.State("way", way);
  fields.Action("Appear", this, &ZRN5131::Appear);
}

void ZRN5131::Start() {
  Owner().SetPosition(kHidingPoint);
  InvokeRepeating(&ZRN5131::miniUpdate, kTickSeconds, kTickSeconds);
}

void ZRN5131::miniUpdate() {
  // One chance in 200 every half second comes to about 100 seconds on average.
  if (!timer && FindPlayer() && OneIn(kAppearOdds)) Appear();
}

void ZRN5131::Appear() {
  const Ref<GameObject> room = NearestRoomAhead(PlayerObject().Position());
  if (!room) return;
  // A departure may be pending from the last sighting. Left alone, it would send the creature off
  // from its new place before it was seen there.
  CancelInvoke(&ZRN5131::moveToWaypoint);
  Waypoint = false;
  waitForPlayer = true;
  Owner().SetPosition(room->Position() + kUp * kLift);
  // It has been moved but not yet turned, so this search starts from the new room and still uses
  // the old facing.
  way = NearestRoomAhead(Position(), room);
  if (way) {
    Owner().FaceHorizontally(way->Position());
  } else {
    // Only the rooms around the player count, so there is often none to leave for.
    Owner().FaceHorizontally(PlayerObject().Position());
  }
}

Ref<GameObject> ZRN5131::NearestRoomAhead(const Vec3& from, const Ref<GameObject>& except) const {
  Ref<GameObject> nearest;
  for (const Ref<LevelObject>& object : FindComponents<LevelObject>()) {
    const Ref<GameObject> room = object->Owner();
    if (!object->room || room == except) continue;
    // A positive product means that the room lies within 90 degrees of the creature's facing, as
    // measured from the player and not from the creature.
    if (glm::dot(room->Position() - PlayerObject().Position(), Owner().Forward()) <= 0) continue;
    if (!nearest || Distance(room->Position(), from) < Distance(nearest->Position(), from)) nearest = room;
  }
  return nearest;
}

void ZRN5131::Update() {
  if (Time::Delta() == 0) return;
  if (waitForPlayer || Waypoint) Shiver();
  if (waitForPlayer) RingIfSeen();
  if (Waypoint) Leave();
}

void ZRN5131::Shiver() {
  RandomStream& random = Random::Cosmetic();
  const float shift = random.Range(0, kShiverOdds) == 0 ? random.Range(-kShiver, kShiver) : 0;
  // Only the mesh's object shifts, so the position used for sight and travel stays steady. Most
  // frames give 0, which undoes the last shiver.
  mesh->Owner().SetLocalPosition({shift, 0, shift});
}

void ZRN5131::RingIfSeen() {
  if (!mesh->IsVisible() || LookForPlayer(Owner(), Position() + kUp * kEyeHeight) != Sight::kClear) return;
  PlayAnyAtPlayer("SFX/ZRN/513/Bell{0}.ogg", 2, 3);
  Invoke(&ZRN5131::moveToWaypoint, kLingerSeconds);
  // Cleared at once, so that it rings once for each placing. During the 1.5 seconds until
  // moveToWaypoint both flags are off and it hangs still.
  waitForPlayer = false;
}

void ZRN5131::Leave() {
  // Without a room to leave for, it vanishes as soon as the linger is over.
  if (way && Distance(Position(), way->Position()) > kGoneWithin) {
    Owner().SetPosition(MoveTowards(Position(), way->Position(), kSpeed * Time::Delta()));
    return;
  }
  Owner().SetPosition(kHidingPoint);
  Waypoint = false;
  // The 20 seconds span 40 ticks of miniUpdate, in which no roll is made.
  timer = true;
  Invoke(&ZRN5131::timerwait, kRestSeconds);
}

}  // namespace kessfall
