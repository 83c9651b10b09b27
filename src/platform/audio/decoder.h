#pragma once

#include <sndfile.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kessfall {

/// Reads a clip's samples in order. The clip must outlive it.
class Decoder {
 public:
  /// Throws if the clip is damaged.
  explicit Decoder(const AudioClip& clip);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  int Rate() const { return info_.samplerate; }
  int Channels() const { return info_.channels; }
  double Length() const { return static_cast<double>(info_.frames) / Rate(); }

  void Seek(double seconds);
  /// Up to `frames` frames of one or two interleaved `channels`; fewer at the end of the clip or at damage.
  std::vector<float> Read(int frames, int channels);

 private:
  struct Memory {
    std::string_view bytes;
    sf_count_t position = 0;
  };

  SNDFILE* OpenMemory();

  Memory memory_;
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

}  // namespace kessfall
