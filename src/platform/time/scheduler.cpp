/*
 * Holds tasks by weak pointer until their moment comes. New timed tasks wait in separate queues
 * until BeginFrame merges them, so a task that schedules another while running cannot make
 * RunUntil loop within the frame.
 */
#include "platform/time/scheduler.h"

#include <utility>

#include "platform/time/time.h"

namespace kessfall {

void Scheduler::Schedule(std::weak_ptr<Task> task, Moment moment) {
  switch (moment.clock) {
    case Moment::Clock::kGame:
      newGameTime_.emplace(moment.time, std::move(task));
      break;
    case Moment::Clock::kReal:
      newRealTime_.emplace(moment.time, std::move(task));
      break;
    case Moment::Clock::kEndOfFrame:
      endOfFrame_.push_back(std::move(task));
      break;
  }
}

void Scheduler::BeginFrame() {
  gameTime_.merge(newGameTime_);
  realTime_.merge(newRealTime_);
}

void Scheduler::RunDueTasks() {
  RunUntil(gameTime_, Time::Now());
  RunUntil(realTime_, Time::RealNow());
}

void Scheduler::RunEndOfFrameTasks() {
  // The list is swapped out first, so tasks added during the loop wait for the next call.
  for (const auto& waiting : std::exchange(endOfFrame_, {})) {
    if (const auto task = waiting.lock()) task->Run();
  }
}

void Scheduler::RunUntil(Queue& queue, double now) {
  while (!queue.empty() && queue.begin()->first <= now + Time::kTolerance) {
    // The lock keeps the task alive while it runs, and is null if its owner let go.
    const auto task = queue.begin()->second.lock();
    queue.erase(queue.begin());
    if (task) task->Run();
  }
}

}  // namespace kessfall
