/*
 * Builds clips from bytes or a file, decoding each far enough to learn its length, so that an
 * unreadable or empty sound is refused at once.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/decoder.h"

namespace kessfall {
namespace {

AudioClip Measured(AudioClip clip) {
  clip.length = Decoder(clip).Length();
  if (clip.length <= 0) throw std::runtime_error("it holds no sound");
  return clip;
}

}  // namespace

AudioClip AudioClip::Load(std::string bytes) { return Measured({.bytes = std::move(bytes)}); }

Asset<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
  try {
    return Asset<AudioClip>::Make(file.filename().string(), Measured({.file = file}));
  } catch (const std::runtime_error&) {
    // Gives an empty asset, where `Load` lets the exception through.
    return nullptr;
  }
}

}  // namespace kessfall
