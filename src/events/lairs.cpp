/*
 * Each component brings a creature into play from a start, an entry or a timer. 372 and 096 are
 * created only if the scene holds none, and the 966s only if the room's `EventState` hasn't yet
 * recorded a visit. 860 is already placed, and is merely switched on and moved.
 */
#include "events/lairs.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "creatures/zrn096.h"
#include "creatures/zrn372.h"
#include "facility/registry.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr int kReleased = 1;
constexpr float kBlackoutSeconds = 3;
constexpr float kLeastGraceSeconds = 50, kMostGraceSeconds = 100;

}  // namespace

KESSFALL_COMPONENT(roompj);
KESSFALL_COMPONENT(lockroom2);
KESSFALL_COMPONENT(room966);
KESSFALL_COMPONENT(room860forest);

void roompj::OnPlayerEnter() {
  if (FindComponent<ZRN372AI>()) return;
  Instantiate(ResourcesManager::instance->GetObject("zrn372"), kHidingPoint);
  PlayRustle();
}

void lockroom2::Start() {
  // Removal waits for the end of the frame, so the position and rotation can still be read below.
  Destroy(Owner());
  if (FindComponent<ZRN096AI>()) return;
  const Ref<GameObject> creature =
      Instantiate(ResourcesManager::instance->GetObject("096"), Position(), Owner().Rotation());
  creature->GetComponent<ZRN096AI>()->sitting = true;
}

void room966::Describe(Fields& fields) {
  fields.Required("lo", lo);
  fields.Required("zrn966", zrn966);
  fields.Required("points", points);
}

void room966::Start() {
  Destroy(this);
  // Reads the old state and records the visit in one step, so a second start ends here.
  if (std::exchange(lo->EventState, kReleased) == kReleased) return;
  FindComponent<Blink>()->EnableBlackScreenForTime(kBlackoutSeconds);
  PlayAtPlayer("SFX/General/LightSwitch.ogg");
  for (const Ref<GameObject>& point : points) Instantiate(zrn966, point->Position());
}

void room860forest::Describe(Fields& fields) {
  fields.Required("forestMonster", forestMonster);
  fields.Action("spawnMonster", this, &room860forest::spawnMonster);
}

void room860forest::OnEnable() {
  Invoke(&room860forest::spawnMonster, Random::Range(kLeastGraceSeconds, kMostGraceSeconds));
}

void room860forest::OnDisable() {
  // Without this, a spawn still pending could set 860 loose after the player had left.
  CancelInvoke();
  if (forestMonster) forestMonster->SetActive(false);
}

void room860forest::spawnMonster() {
  const Vec3 first = FindObject("ZRN860SpawnPoint1")->Position();
  const Vec3 second = FindObject("ZRN860SpawnPoint2")->Position();
  forestMonster->SetActive(true);
  // With points 30 and 12 units away, the one at 30 is taken; a tie goes to the first.
  forestMonster->GetComponent<NavAgent>()->Warp(DistanceToPlayer(first) >= DistanceToPlayer(second) ? first : second);
}

}  // namespace kessfall
