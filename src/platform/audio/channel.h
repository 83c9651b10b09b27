#pragma once

#include <array>
#include <vector>

#include "platform/audio/decoder.h"
#include "platform/audio/mix.h"
#include "platform/audio/openal.h"

namespace kessfall {

/// Streams one voice to OpenAL.
class Channel {
 public:
  /// Throws if the clip can't be read.
  Channel(const Voice& voice, ALuint reverbSlot);

  /// Takes over the voice's volume, pitch and place.
  void Follow(const Voice& voice);
  /// Decodes as much as has been played, and keeps the source going.
  void Feed();
  void Mute();

 private:
  static constexpr int kBuffers = 8;

  std::vector<float> NextBlock();

  Asset<AudioClip> clip_;
  Decoder decoder_;
  int channels_;
  bool loop_ = false;
  std::array<AlBuffer, kBuffers> buffers_;
  std::vector<ALuint> spare_{buffers_.begin(), buffers_.end()};
  AlFilter muffler_;
  AlSource source_;  // After the buffers, which can't be deleted while it holds them.
};

}  // namespace kessfall
