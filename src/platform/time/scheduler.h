#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/service.h"

namespace kessfall {

/// A moment to wait for. Apart from the end of the frame, it never falls in the frame in which the wait began.
struct Moment {
  enum class Clock { kGame, kReal, kEndOfFrame };

  Clock clock = Clock::kGame;
  double time = 0;
};

/// Something that the scheduler runs later. Its owner cancels it by letting go of it.
class Task {
 public:
  virtual ~Task() = default;
  virtual void Run() = 0;
};

/// Runs tasks when they are due: in order of their time, and then in the order they were scheduled.
class Scheduler : public Service<Scheduler> {
 public:
  void Schedule(std::weak_ptr<Task> task, Moment moment);

  void BeginFrame();
  void RunDueTasks();
  void RunEndOfFrameTasks();

 private:
  using Queue = std::multimap<double, std::weak_ptr<Task>>;

  static void RunUntil(Queue& queue, double now);

  Queue gameTime_;
  Queue realTime_;
  Queue newGameTime_;  ///< Scheduled in this frame, and so not due before the next.
  Queue newRealTime_;
  std::vector<std::weak_ptr<Task>> endOfFrame_;
};

}  // namespace kessfall
