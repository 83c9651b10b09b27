#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/reverb.h"
#include "platform/core/math.h"

namespace kessfall {

/// One playing clip, as the listener hears it.
struct Voice {
  uint64_t id = 0;  ///< The same for as long as it plays without a break.
  Asset<AudioClip> clip;
  double time = 0;
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  std::optional<Vec3> offset;  ///< In the listener's own space; none for a flat sound.
  float remoteness = 0;        ///< 0 close by, 1 at the edge of hearing.
};

/// All that should be heard at one moment. This is the only thing the sound device learns, and it tells nothing back.
struct Mix {
  static constexpr size_t kMostVoices = 32;

  std::vector<Voice> voices;
  float volume = 1;
  Reverb reverb = Reverb::kNone;
};

}  // namespace kessfall
