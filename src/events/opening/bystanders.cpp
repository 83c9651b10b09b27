/*
 * Makes the people along the escort's way react when the player enters their volumes. The sentry
 * checks for the escort and, failing that, orders his `ArmedGuard` to fire, passing the damage and
 * shake of a shot as a callback. The two walkers set a flag and start a walking routine, so coming
 * back doesn't repeat it.
 */
#include "events/opening/bystanders.h"

#include "creatures/senses.h"
#include "events/kit/walking.h"
#include "events/opening/script.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr int kRadioTunes = 5;
/// A player who is farther than this from the first guard is not under escort.
constexpr float kEscortRange = 20;
constexpr float kAimSeconds = 1.5f;
constexpr float kShotDamage = 10;
constexpr float kShotShakeDegrees = 2;
constexpr float kShotShakeDuration = 0.1f;

}  // namespace

KESSFALL_COMPONENT(GuardDetect);
KESSFALL_COMPONENT(GuardMove);
KESSFALL_COMPONENT(ScientistWalk);

void GuardDetect::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("sentry", sentry);
  fields.Required("guard", guard);
}

void GuardDetect::Start() { source->Play(AnyIntroClip("Guard/Music{}", kRadioTunes)); }

void GuardDetect::OnPlayerEnter() {
  // Both must hold: a player 25 away from the guard counts as unescorted, and so does one beside
  // him while `gotowaypoints` is false.
  const bool isEscorted = guard->gotowaypoints && DistanceToPlayer(guard->Position()) <= kEscortRange;
  // Without the `IsFiring` test, entering again would restart the spoken line, though not the
  // shooting.
  if (isEscorted || sentry->IsFiring()) return;
  sentry->Say(IntroClip("Guard/PlayerEscape"));
  sentry->OpenFire(PlayerObject(), kAimSeconds, [] {
    Health::instance->ChangeHealth(kShotDamage, "");
    PlayerObject().GetComponentInChildren<ScreenShake>()->ShakeCamera(kShotShakeDegrees, kShotShakeDuration);
  });
}

void GuardMove::Describe(Fields& fields) {
  fields.Required("obj", obj);
  fields.Required("point", point);
  fields.State("move", move);
}

void GuardMove::OnPlayerEnter() {
  if (!std::exchange(move, true)) StartRoutine(WalkAndStand(*obj, point->Position()));
}

void ScientistWalk::Describe(Fields& fields) {
  fields.Required("scientist", scientist);
  fields.Required("point", point);
  fields.Required("door", door);
  fields.State("entered", entered);
}

void ScientistWalk::OnPlayerEnter() {
  if (!std::exchange(entered, true)) StartRoutine(Withdraw());
}

Routine ScientistWalk::Withdraw() {
  // The door waits for the walk to end, or it would shut while he is still on his way.
  co_await WalkAndStand(*scientist, point->Position());
  door->Force(false);
}

}  // namespace kessfall
