/*
 * Both routines move a figure by hand, a step each frame, while its clip supplies the look and the
 * pace.
 */
#include "events/kit/walking.h"

#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTurnDegreesPerSecond = 200;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

Routine WalkStraight(GameObject& body, Animator& animator, Vec3 goal) {
  const float pace = animator.State("walk").Clip().groundSpeed;
  animator.CrossFade("walk", kFadeSeconds);
  while (Distance(body.Position(), goal) > kArrivalDistance) {
    const Vec3 way = Normalized(Flattened(goal - body.Position()));
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(way), kTurnDegreesPerSecond * Time::Delta()));
    // It turns on the spot before it sets off, rather than walking backwards.
    const float facing = way == Vec3(0) ? 1 : Clamp01(glm::dot(body.Forward(), way));
    // At 60 degrees off its way the figure moves at half pace, and at 90 or more it only turns.
    // With the goal straight above or below there is no way to face, and it moves at full pace.
    body.SetPosition(MoveTowards(body.Position(), goal, pace * facing * Time::Delta()));
    co_await NextFrame();
  }
}

Routine WalkAndStand(Animator& figure, Vec3 goal) {
  co_await WalkStraight(figure.Owner(), figure, goal);
  figure.CrossFade("idle", kFadeSeconds);
}

}  // namespace kessfall
