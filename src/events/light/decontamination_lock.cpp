/*
 * One cycle shuts the doors, sounds the alarm, sprays and opens up again, 8 seconds in all: 2 of
 * warning, 4.5 of spray and 1.5 to settle. An entry or `startEvent` begins it, and `started` keeps
 * a second from running alongside.
 */
#include "events/light/decontamination_lock.h"

#include "devices/door.h"
#include "events/kit/level_routine.h"

namespace kessfall {
namespace {

constexpr float kWarningSeconds = 2;
constexpr float kSpraySeconds = 4.5f;
constexpr float kSettlingSeconds = 1.5f;
constexpr float kSprayLifetime = 5;

}  // namespace

KESSFALL_COMPONENT(room2gw);

void room2gw::Describe(Fields& fields) {
  fields.Required("door01", door01);
  fields.Required("door02", door02);
  fields.Required("alarm", alarm);
  fields.Required("smoke", smoke);
  fields.Required("particle1", particle1);
  fields.Required("particle2", particle2);
  fields.Optional("startEvent", startEvent);
  fields.State("started", started);
}

void room2gw::Update() {
  // `startEvent` is only cleared while no cycle runs, so a request made during one waits for its
  // end.
  if (!started && std::exchange(startEvent, false)) StartLevelRoutine(Cycle());
}

void room2gw::OnPlayerEnter() {
  if (!started) StartLevelRoutine(Cycle());
}

Routine room2gw::Cycle() {
  started = true;
  ToggleDoors();
  alarm->Play();
  co_await Seconds(kWarningSeconds);
  smoke->Play();
  Spray(kSprayLifetime);
  co_await Seconds(kSpraySeconds);
  Spray(0);
  co_await Seconds(kSettlingSeconds);
  // Undoes the toggle at the start, so the two calls must stay paired.
  ToggleDoors();
  started = false;
}

void room2gw::ToggleDoors() const {
  door01->UseDoor(true, false);
  door02->UseDoor(true, false);
}

void room2gw::Spray(float lifetime) const {
  particle1->SetStartLifetime(lifetime);
  particle2->SetStartLifetime(lifetime);
}

}  // namespace kessfall
