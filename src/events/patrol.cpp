#include "events/patrol.h"

#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTurnDegreesPerSecond = 200;
constexpr float kArrivalDistance = 0.01f;
constexpr float kFootstepVolume = 0.5f;

}  // namespace

KESSFALL_COMPONENT(Patrol);

void Patrol::Describe(Fields& fields) {
  fields.Required("route", route);
  fields.Required("animator", animator);
  fields.Required("source", source);
  fields.Optional("lines", lines);
  fields.Optional("footsteps", footsteps);
  fields.Optional("restSeconds", restSeconds);
  fields.Action("Step", this, &Patrol::Step);
}

void Patrol::Validate() const {
  if (route.size() < 2) throw std::runtime_error("a route has at least two stops");
}

void Patrol::OnEnable() { StartRoutine(MakeRounds()); }

Routine Patrol::MakeRounds() {
  while (true) {
    animator->CrossFade("idle", kFadeSeconds);
    co_await Seconds(restSeconds);
    co_await WalkTo(route[stopsMade_ % route.size()]->Position());
    if (!lines.empty()) co_await Speak();
    ++stopsMade_;
  }
}

Routine Patrol::WalkTo(Vec3 goal) {
  GameObject& body = Owner();
  const float pace = animator->State("walk").Clip().groundSpeed;
  animator->CrossFade("walk", kFadeSeconds);
  while (Distance(Position(), goal) > kArrivalDistance) {
    const Vec3 way = Normalized(Flattened(goal - Position()));
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(way), kTurnDegreesPerSecond * Time::Delta()));
    // It turns on the spot before it sets off, rather than walking backwards.
    const float facing = way == Vec3(0) ? 1 : Clamp01(glm::dot(body.Forward(), way));
    body.SetPosition(MoveTowards(Position(), goal, pace * facing * Time::Delta()));
    co_await NextFrame();
  }
}

Routine Patrol::Speak() {
  const Asset<AudioClip> line = lines[stopsMade_ % lines.size()];
  source->Play(line);
  animator->CrossFade("talk", kFadeSeconds);
  co_await Seconds(LengthOf(line));
}

void Patrol::Step() {
  if (!footsteps.empty()) source->PlayOneShot(footsteps[stepsMade_++ % footsteps.size()], kFootstepVolume);
}

}  // namespace kessfall
