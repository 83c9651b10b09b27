#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace kessfall {

/// A few threads that wait to take a share of a loop whose steps don't depend on each other.
class WorkShare {
 public:
  /// With no helpers, each loop runs on its caller alone.
  explicit WorkShare(unsigned helpers);
  ~WorkShare();
  WorkShare(const WorkShare&) = delete;
  WorkShare& operator=(const WorkShare&) = delete;

  /// Helpers for the loops of a frame: as many as the machine has spare cores, and no more than a few.
  static WorkShare& ForFrames();

  /// This thread and the helpers.
  unsigned Workers() const { return static_cast<unsigned>(helpers_.size()) + 1; }

  /// Calls `step` with each number below `count`, in no set order, on this thread and on whichever helpers are free,
  /// and returns once all are done. Its second argument tells the worker, from 0 for this thread to `Workers() - 1`; no
  /// two steps run at once with the same. `step` must not throw. One thread at a time may run a loop.
  using Step = std::function<void(size_t step, unsigned worker)>;
  void For(size_t count, const Step& step);

 private:
  void Take(const Step& step, size_t count, unsigned worker);
  void Help(const std::stop_token& stop, unsigned worker);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  const Step* step_ = nullptr;  ///< Of the loop under way, if any.
  size_t count_ = 0;
  uint64_t loops_ = 0;  ///< How many have begun, so that a helper joins each at most once.
  unsigned busy_ = 0;   ///< Helpers at work on the loop under way.
  std::atomic<size_t> next_ = 0;
  std::vector<std::jthread> helpers_;
};

}  // namespace kessfall
