/*
 * Decodes a clip through libsndfile, from its file if one is set and otherwise from its bytes. The
 * constructor opens the sound or throws; `Read` then delivers block after block, and `Seek` sets
 * where the next one starts.
 */
#include "platform/audio/decoder.h"

#include <algorithm>
#include <mutex>
#include <numeric>

namespace kessfall {

Decoder::Decoder(const AudioClip& clip) : memory_{clip.bytes} {
  // Opening a file writes to the library's globals.
  static std::mutex opening;
  const std::scoped_lock lock(opening);
  file_.reset(clip.file.empty() ? OpenMemory() : sf_open(clip.file.c_str(), SFM_READ, &info_));
  // Read while the lock is held, since with no file this error text comes from the library's
  // globals.
  if (!file_) throw std::runtime_error(sf_strerror(nullptr));
  if (info_.frames == SF_COUNT_MAX) throw std::runtime_error("its end is missing");
}

SNDFILE* Decoder::OpenMemory() {
  SF_VIRTUAL_IO io{
      .get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<Memory*>(self)->bytes); },
      .seek =
          [](sf_count_t offset, int whence, void* self) {
            auto& [bytes, position] = *static_cast<Memory*>(self);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : std::ssize(bytes);
            // Clamping keeps `position` within the bytes, which `copy` needs: it throws for a
            // start past the end.
            return position = std::clamp<sf_count_t>(base + offset, 0, std::ssize(bytes));
          },
      .read =
          [](void* target, sf_count_t count, void* self) {
            auto& [bytes, position] = *static_cast<Memory*>(self);
            count = static_cast<sf_count_t>(bytes.copy(static_cast<char*>(target), count, position));
            position += count;
            return count;
          },
      .tell = [](void* self) { return static_cast<Memory*>(self)->position; },
  };
  // The library keeps the address of `memory_`, which must stay in place while the file is open.
  return sf_open_virtual(&io, SFM_READ, &info_, &memory_);
}

void Decoder::Seek(double seconds) { sf_seek(file_.get(), static_cast<sf_count_t>(seconds * Rate()), SEEK_SET); }

std::vector<float> Decoder::Read(int frames, int channels) {
  std::vector<float> stored(static_cast<size_t>(frames) * Channels());
  // A short read shrinks the block, and an empty one tells `Channel::NextBlock` to loop or finish.
  const sf_count_t count = std::max<sf_count_t>(sf_readf_float(file_.get(), stored.data(), frames), 0);
  stored.resize(count * Channels());
  if (channels == Channels()) return stored;

  std::vector<float> mixed;
  for (auto frame = stored.begin(); frame != stored.end(); frame += Channels()) {
    // Repeats the frame's average on each requested channel: 0.2 and 0.6 become 0.4 in mono.
    mixed.insert(mixed.end(), channels, std::accumulate(frame, frame + Channels(), 0.0f) / Channels());
  }
  return mixed;
}

}  // namespace kessfall
