/*
 * Drives a mixer in two ways: by the clock for a real device, or by counted frames for a loopback
 * device. Speakers passes the latest mix to its own thread through one slot guarded by a mutex,
 * and after construction only that thread works the mixer. Recorder has no thread, and renders
 * within the call.
 */
#include "platform/audio/outputs.h"

#include <chrono>

namespace kessfall {
namespace {

constexpr std::chrono::milliseconds kFeedPeriod{20};
constexpr int kRecordedBlockFrames = 1024;
constexpr ALCint kRecordedFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,  //
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,  //
                                      ALC_FREQUENCY,
                                      Recording::kRate,
                                      0};

}  // namespace

// The thread is the last member, so it starts once all that it uses exists, and is stopped and
// joined before any of that is destroyed.
Speakers::Speakers() : mixer_(alcOpenDevice(nullptr), nullptr), thread_([this](std::stop_token stop) { Run(stop); }) {}

void Speakers::Play(Mix mix) {
  const std::scoped_lock lock(mutex_);
  // A mix that hasn't been picked up yet is replaced, so the thread skips to the newest.
  next_ = std::move(mix);
  news_.notify_one();
}

void Speakers::Run(const std::stop_token& stop) {
  auto lastFed = std::chrono::steady_clock::now();
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    // Ends on a new mix, a stop request or after 20 ms, so the voices are fed even when no mix
    // comes.
    news_.wait_for(lock, stop, kFeedPeriod, [this] { return next_.has_value(); });
    const std::optional<Mix> mix = std::exchange(next_, std::nullopt);
    lock.unlock();

    if (mix) mixer_.Apply(*mix);
    const auto now = std::chrono::steady_clock::now();
    mixer_.Feed(std::chrono::duration<double>(now - std::exchange(lastFed, now)).count());
  }
}

Recorder::Recorder() : mixer_(alcLoopbackOpenDeviceSOFT(nullptr), kRecordedFormat) {}

void Recorder::Record(const Mix& mix, double seconds) {
  mixer_.Apply(mix);
  std::vector<float>& samples = recording_.samples;
  // The part of a frame left over is carried to the next call, so lengths don't drift: 1/64 s is
  // 689.0625 frames, of which 689 are rendered and 0.0625 stays owed.
  for (framesOwed_ += seconds * Recording::kRate; framesOwed_ >= 1;) {
    const int frames = std::min(static_cast<int>(framesOwed_), kRecordedBlockFrames);
    mixer_.Feed(static_cast<double>(frames) / Recording::kRate);
    const size_t start = samples.size();
    samples.resize(start + 2 * frames);
    alcRenderSamplesSOFT(mixer_.Device(), &samples[start], frames);
    framesOwed_ -= frames;
  }
}

}  // namespace kessfall
