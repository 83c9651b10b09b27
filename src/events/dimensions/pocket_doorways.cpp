/*
 * Deals the pocket dimension's doorways at random and carries the player through the one they step
 * into. PocketDimension draws a doorway from one of two pools and writes the result onto it, so
 * the doorway acts alone afterwards. The fixed destinations go out in the first Update, while
 * exits and leftovers are spread over several.
 */
#include "events/dimensions/pocket_doorways.h"

#include "events/dimensions/pocket_realm.h"
#include "facility/door_culling.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

using Doorway = PocketDimensionTrigger;

constexpr float kPassingSeconds = 0.2f;
constexpr int kExits = 3;
/// What the first frame takes from each pool.
constexpr size_t kSmallestFirstPool = 5, kSmallestSecondPool = 2;

// The pool must not be empty. The reference is taken before the erase, which invalidates the
// iterator.
Doorway& Draw(std::vector<Ref<Doorway>>& pool) {
  const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
  Doorway& doorway = **drawn;
  pool.erase(drawn);
  return doorway;
}

void Deal(std::vector<Ref<Doorway>>& pool, bool Doorway::*kind, Ref<GameObject> point) {
  Doorway& doorway = Draw(pool);
  doorway.*kind = true;
  doorway.point = point;
}

}  // namespace

KESSFALL_COMPONENT(PocketDimension);
KESSFALL_COMPONENT(PocketDimensionTrigger);

void PocketDimensionTrigger::Describe(Fields& fields) {
  fields.Optional("exit", exit);
  fields.Optional("point", point);
  fields.State("returnPoint", returnPoint);
  fields.State("arena", arena);
  fields.State("next", next);
  fields.State("trench", trench);
  fields.State("trap", trap);
}

// An exit wins over a point; a doorway with neither only blackens the screen.
void PocketDimensionTrigger::OnPlayerEnter() {
  if (Health::instance->HasDied()) return;
  FindComponent<Blink>()->EnableBlackScreenForTime(kPassingSeconds);
  if (exit) {
    GetComponentInParent<PocketRealm>()->Release();
  } else if (point) {
    PlayerObject().SetPosition(point->Position());
    CullDoors();
  }
}

void PocketDimension::Describe(Fields& fields) {
  fields.Required("triggers", triggers);
  fields.Required("triggers2", triggers2);
  fields.Required("point1", point1);
  fields.Required("point2", point2);
  fields.Required("point3", point3);
  fields.Required("trenchPoint", trenchPoint);
  fields.Required("trapPoint", trapPoint);
  fields.State("exit", exit);
}

// The first frame takes a return and an arena from the second pool, and an exit, arena, return,
// trench and trap from the first. Deal does not check for an empty pool.
void PocketDimension::Validate() const {
  if (triggers.size() < kSmallestFirstPool || triggers2.size() < kSmallestSecondPool)
    throw std::runtime_error("too few doorways to give every destination one");
}

void PocketDimension::Update() {
  if (!std::exchange(returnPoint2, true)) Deal(triggers2, &Doorway::returnPoint, point1);
  if (!std::exchange(arena2, true)) Deal(triggers2, &Doorway::arena, point3);
  if (exit < kExits) DealExit();
  if (!std::exchange(arena, true)) Deal(triggers, &Doorway::arena, point3);
  if (!std::exchange(returnPoint, true)) Deal(triggers, &Doorway::returnPoint, point1);
  if (!std::exchange(trench, true)) Deal(triggers, &Doorway::trench, trenchPoint);
  if (!std::exchange(trap, true)) Deal(triggers, &Doorway::trap, trapPoint);

  // What is left of the first pool leads to point2, one a frame. Of eight doorways, the first
  // frame takes five and this one, the second an exit and this one.
  if (!triggers.empty()) {
    Deal(triggers, &Doorway::next, point2);
  } else if (triggers2.empty()) {
    Destroy(this);
  }
}

// The count rises even when both pools are empty, so dealing stops after three tries.
void PocketDimension::DealExit() {
  ++exit;
  Pool& pool = triggers.empty() ? triggers2 : triggers;
  if (!pool.empty()) Draw(pool).exit = true;
}

}  // namespace kessfall
