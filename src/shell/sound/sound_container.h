#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kessfall {

/// Fetches sounds by path, like "SFX/Music/Menu.ogg".
class SoundContainer {
 public:
  /// A missing clip gives an error line and no clip, which plays as silence.
  static Asset<AudioClip> GetClip(std::string_view path);
  /// The variant with `number` in place of the pattern's "{0}".
  static Asset<AudioClip> GetClip(std::string_view pattern, int number);
  /// The variants from `first` to `last`, both included.
  static std::vector<Asset<AudioClip>> GetClips(std::string_view pattern, int first, int last);
};

}  // namespace kessfall
