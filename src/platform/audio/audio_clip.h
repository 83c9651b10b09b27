#pragma once

#include <filesystem>
#include <string>

#include "platform/content/asset.h"

namespace kessfall {

/// A sound, named like "SFX/Door/DoorOpen1". It stays encoded, and is decoded piece by piece while it is heard.
struct AudioClip {
  static constexpr AssetKind kKind{"clip", "sounds", ".ogg"};

  /// Throws if the bytes are not a sound.
  static AudioClip Load(std::string bytes);
  /// A clip that streams from an MP3, MP2, Ogg or WAV file and is named like it; empty if that can't be played.
  static Asset<AudioClip> Open(const std::filesystem::path& file);

  std::string bytes;
  std::filesystem::path file;  ///< Read in place of `bytes`, if set.
  double length = 0;           ///< In seconds.
};

/// In seconds; 0 for no clip.
inline float LengthOf(const Asset<AudioClip>& clip) { return clip ? static_cast<float>(clip->length) : 0; }

}  // namespace kessfall
