/*
 * Tracks the sources that have something to play, moves their time on and mixes their voices for
 * the speakers or a recorder. `Enlist` adds a source, and `BeginFrame` drops it once it has no
 * playbacks. Starting either output closes both first, so the two never run together.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/outputs.h"
#include "platform/core/log.h"

namespace kessfall {

// Defaulted here because the header only declares `Speakers` and `Recorder`, and their owning
// pointers need the full types.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
  Live().recorder_.reset();
  Live().speakers_.reset();
  try {
    Live().speakers_ = std::make_unique<Speakers>();
  } catch (const std::runtime_error& failure) {
    Log::Info("Playing without sound: {}", failure.what());
  }
}

void Audio::StartRecording() {
  Live().recorder_.reset();
  Live().speakers_.reset();
  Live().recorder_ = std::make_unique<Recorder>();
}

Recording Audio::TakeRecording() {
  if (!Live().recorder_) throw std::runtime_error("nothing is being recorded");
  return Live().recorder_->Take();
}

void Audio::StopRecording() { Live().recorder_.reset(); }

void Audio::BeginFrame(double realSeconds) {
  // Recorded before time moves on, so that a new sound is mixed from its first moment.
  if (recorder_) recorder_->Record(CurrentMix(), realSeconds);
  for (const auto& [serial, source] : sounding_) {
    if (source) source->Advance(realSeconds);
  }
  std::erase_if(sounding_, [](const auto& entry) { return !entry.second || entry.second->playbacks_.empty(); });
}

void Audio::EndFrame() {
  if (speakers_) speakers_->Play(CurrentMix());
}

uint64_t Audio::Enlist(AudioSource& source) {
  // Keyed by serial, so enlisting a source again keeps a single entry but still gives a new id.
  sounding_[source.Serial()] = source;
  return ++lastVoiceId_;
}

Mix Audio::CurrentMix() const {
  Mix mix{.volume = volume_, .reverb = reverb_};
  const Transform* listener = listeners_.empty() ? nullptr : &listeners_.back()->Owner();
  for (const auto& [serial, source] : sounding_) {
    if (source) source->AddVoices(listener, mix.voices);
  }
  // The faintest go unheard, but keep their time and come back in at the right place.
  if (mix.voices.size() > Mix::kMostVoices) {
    // Being stable, the sort keeps voices of equal gain in the order they were gathered.
    std::ranges::stable_sort(mix.voices, std::greater(), &Voice::gain);
    mix.voices.resize(Mix::kMostVoices);
  }
  return mix;
}

}  // namespace kessfall
