#include "devices/elevator.h"

namespace kessfall {
namespace {

constexpr float kRideSeconds = 8.1f;

}  // namespace

KESSFALL_COMPONENT(Elevator);

void Elevator::Describe(Fields& fields) {
  fields.State("i", i);
  fields.State("timer", timer);
  fields.State("time", time);
  fields.State("opened", opened);
  fields.State("played", played);
}

void Elevator::Call() {
  if (IsTravelling()) return;
  played = false;
  opened = true;
  timer = kRideSeconds;
  time = true;
}

}  // namespace kessfall
