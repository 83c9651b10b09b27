#include "platform/time/routine.h"

#include "platform/time/time.h"

namespace kessfall {
namespace {

/// While a routine goes on from a wait on game time that ended within this frame: the moment that it ended. Its next
/// wait counts from there and not from the frame, so that a routine that waits in a loop keeps its pace at any frame
/// rate instead of losing part of a frame at every turn.
std::optional<double> timeline;

std::optional<double> TimelineOf(Routine::Handle routine) {
  while (routine.promise().inner) routine = routine.promise().inner;
  const Moment& ended = routine.promise().wakeUp;
  const bool inThisFrame = ended.time > Time::Now() - Time::Delta() + Time::kTolerance;
  if (ended.clock != Moment::Clock::kGame || !inThisFrame || ended.time > Time::Now() + Time::kTolerance) return {};
  return ended.time;
}

/// Runs the innermost waiting routine, and the outer ones as the inner ones end.
std::optional<Moment> Advance(Routine::Handle routine) {
  Routine::promise_type& state = routine.promise();
  while (!state.subject || *state.subject) {
    if (state.inner) {
      if (const auto moment = Advance(state.inner)) return moment;
      state.inner = {};
    }
    routine.resume();
    if (routine.done()) break;
    if (!state.inner) return state.wakeUp;
  }
  return std::nullopt;
}

void RethrowFailure(Routine::Handle routine) {
  if (routine.promise().failure) std::rethrow_exception(routine.promise().failure);
}

}  // namespace

void Routine::Awaiter::await_resume() const { RethrowFailure(inner); }

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::optional<Moment> Routine::Resume() {
  const std::optional<double> outer = std::exchange(timeline, TimelineOf(handle_));
  const auto moment = Advance(handle_);
  timeline = outer;
  RethrowFailure(handle_);
  return moment;
}

Wait Seconds(float gameSeconds) { return {{Moment::Clock::kGame, timeline.value_or(Time::Now()) + gameSeconds}}; }

Wait RealSeconds(float seconds) { return {{Moment::Clock::kReal, Time::RealNow() + seconds}}; }

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() { return {{Moment::Clock::kEndOfFrame}}; }

}  // namespace kessfall
