// The two places that a mix can go to.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/recording.h"

namespace kessfall {

/// The sound device. A thread of its own does the decoding, so a frame never waits for it, nor it for a frame.
class Speakers {
 public:
  /// Throws if there is no device.
  Speakers();

  void Play(Mix mix);

 private:
  void Run(const std::stop_token& stop);

  Mixer mixer_;
  std::mutex mutex_;
  std::condition_variable_any news_;
  std::optional<Mix> next_;
  std::jthread thread_;
};

/// Mixes into memory, as fast as it is asked to.
class Recorder {
 public:
  Recorder();

  void Record(const Mix& mix, double seconds);
  Recording Take() { return std::exchange(recording_, {}); }

 private:
  Mixer mixer_;
  Recording recording_;
  double framesOwed_ = 0;
};

}  // namespace kessfall
