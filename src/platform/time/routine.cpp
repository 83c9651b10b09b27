#include "platform/time/routine.h"

#include "platform/time/time.h"

namespace kessfall {
namespace {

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
  const auto moment = Advance(handle_);
  RethrowFailure(handle_);
  return moment;
}

Wait Seconds(float gameSeconds) { return {{Moment::Clock::kGame, Time::Now() + gameSeconds}}; }

Wait RealSeconds(float seconds) { return {{Moment::Clock::kReal, Time::RealNow() + seconds}}; }

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() { return {{Moment::Clock::kEndOfFrame}}; }

}  // namespace kessfall
