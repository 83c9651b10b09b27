/*
 * Walks the figure in one endless routine, started on each enabling: rest at idle, walk to the
 * next stop, speak, count the stop. The count goes up only after the line and outlives disabling,
 * so a figure switched off on its way sets out for the same stop again.
 */
#include "events/patrol.h"

#include "events/kit/walking.h"

namespace kessfall {
namespace {

constexpr float kFadeSeconds = 0.3f;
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
    co_await WalkStraight(Owner(), *animator, route[stopsMade_ % route.size()]->Position());
    if (!lines.empty()) co_await Speak();
    ++stopsMade_;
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
