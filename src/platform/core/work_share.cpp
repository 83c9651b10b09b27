/*
 * Shares out a loop's numbers through one atomic counter, so a faster thread simply takes more.
 * For publishes the loop under the mutex, wakes the helpers, works alongside them and then waits
 * until none is busy.
 */
#include "platform/core/work_share.h"

#include <algorithm>

namespace kessfall {
namespace {

/// More would mostly wait on each other, and on the other threads of the frame.
constexpr unsigned kMostHelpers = 3;

}  // namespace

WorkShare::WorkShare(unsigned helpers) {
  for (unsigned i = 1; i <= helpers; ++i) {
    helpers_.emplace_back([this, i](const std::stop_token& stop) { Help(stop, i); });
  }
}

WorkShare::~WorkShare() {
  // The join comes when helpers_, declared last, is destroyed ahead of the mutex and the
  // conditions that the threads use.
  for (std::jthread& helper : helpers_) helper.request_stop();
  wake_.notify_all();
}

WorkShare& WorkShare::ForFrames() {
  // With 8 cores this is 4 - 1 = 3 helpers; an unknown count, reported as 0, gives none.
  static WorkShare share(std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers + 1) - 1);
  return share;
}

void WorkShare::For(size_t count, const Step& step) {
  if (helpers_.empty() || count < 2) {
    for (size_t i = 0; i < count; ++i) step(i, 0);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    step_ = &step;
    count_ = count;
    next_ = 0;
    ++loops_;
  }
  wake_.notify_all();
  Take(step, count, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return busy_ == 0; });
  // A helper that wakes from now on finds nothing to do.
  step_ = nullptr;
}

void WorkShare::Take(const Step& step, size_t count, unsigned worker) {
  for (size_t i = next_++; i < count; i = next_++) step(i, worker);
}

void WorkShare::Help(const std::stop_token& stop, unsigned worker) {
  uint64_t joined = 0;
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return loops_ != joined && step_; })) {
    joined = loops_;
    const Step& step = *step_;
    const size_t count = count_;
    // Counted under the same lock that read step_, so For can't return, and step can't die, while
    // this helper uses it.
    ++busy_;
    lock.unlock();
    Take(step, count, worker);
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

}  // namespace kessfall
