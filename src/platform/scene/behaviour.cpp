/*
 * Runs a behaviour's delayed calls and routines as tasks of the scheduler. The behaviour's two
 * lists own the tasks and the scheduler is handed only weak pointers, so cancelling means no more
 * than erasing from a list. The methods and routines run inside Guard, so a standard exception
 * from one becomes an error line.
 */
#include "platform/scene/behaviour.h"

#include <algorithm>
#include <functional>

#include "platform/scene/stepper.h"
#include "platform/time/time.h"

namespace kessfall {

class Behaviour::DelayedCall final : public Task, public std::enable_shared_from_this<DelayedCall> {
 public:
  DelayedCall(Behaviour& behaviour, Method method, float period)
      : behaviour_(behaviour), method_(method), period_(period) {}

  bool Calls(Method method) const { return method_ == method; }

  void ScheduleAt(double time) {
    due_ = time;
    Scheduler::Live().Schedule(weak_from_this(), {Moment::Clock::kGame, due_});
  }

  void Run() override {
    // Counting from due_ rather than from the present keeps the rhythm: with a period of 0.5, a
    // call due at 10 that runs at 10.02 is next due at 10.5, not 10.52. A period of 0 means a
    // single call.
    if (period_ > 0) {
      // A period shorter than a frame gives one call a frame, and no backlog to work off during a pause.
      ScheduleAt(std::max(due_ + period_, Time::Now() + 2 * Time::kTolerance));
    } else {
      // Removed before the call, so that the method finds itself no longer pending and may invoke
      // itself anew. From here on the list no longer keeps this task alive; the caller's reference
      // has to.
      std::erase(behaviour_.calls_, shared_from_this());
    }
    behaviour_.Guard([this] { std::invoke(method_, behaviour_); });
  }

 private:
  Behaviour& behaviour_;
  Method method_;
  float period_;
  double due_ = 0;
};

class Behaviour::RoutineRun final : public Task, public std::enable_shared_from_this<RoutineRun> {
 public:
  RoutineRun(Behaviour& behaviour, Routine routine) : behaviour_(behaviour), routine_(std::move(routine)) {}

  void Run() override {
    // Stays empty when the routine throws, so a failed routine leaves the list just as a finished
    // one does.
    std::optional<Moment> wakeUp;
    behaviour_.Guard([&] { wakeUp = routine_.Resume(); });
    if (wakeUp) {
      Scheduler::Live().Schedule(weak_from_this(), *wakeUp);
    } else {
      std::erase(behaviour_.routines_, shared_from_this());
    }
  }

 private:
  Behaviour& behaviour_;
  Routine routine_;
};

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() = default;

void Behaviour::Update() { hasUpdate_ = false; }

void Behaviour::FixedUpdate() { hasFixedUpdate_ = false; }

void Behaviour::RunningChanged() { Stepper::Live().Refresh(*this); }

void Behaviour::AddCall(Method method, float delay, float period) {
  calls_.emplace_back(std::make_shared<DelayedCall>(*this, method, period))->ScheduleAt(Time::Now() + delay);
}

void Behaviour::CancelCalls(Method method) {
  std::erase_if(calls_, [method](const auto& call) { return call->Calls(method); });
}

void Behaviour::CancelInvoke() { calls_.clear(); }

bool Behaviour::HasCall(Method method) const {
  return std::ranges::any_of(calls_, [method](const auto& call) { return call->Calls(method); });
}

Behaviour::RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!Owner().IsActive()) return {};
  // Held here as well, since the routine may stop itself before its first wait.
  const auto run = std::make_shared<RoutineRun>(*this, std::move(routine));
  // Listed before it runs, so that a routine which calls StopAllRoutines during its first stretch
  // is found and erased.
  routines_.push_back(run);
  run->Run();
  return run;
}

void Behaviour::StopRoutine(const RoutineId& routine) {
  // An expired id locks to null, which matches no run, so stopping a finished routine does
  // nothing.
  std::erase_if(routines_, [stopped = routine.lock()](const auto& run) { return run == stopped; });
}

void Behaviour::StopAllRoutines() { routines_.clear(); }

}  // namespace kessfall
