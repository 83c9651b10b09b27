/*
 * Picks the next music file for the radio, either in list order or from a shuffled round, and
 * drops files that fail to open. The caller supplies the list with SetFiles and then asks Next for
 * one clip at a time.
 */
#include "player/equipment/play_list.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/storage/storage.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr std::array kMusicEndings = {".mp3", ".mp2", ".ogg", ".wav"};

bool IsMusic(std::string_view file) {
  return std::ranges::any_of(kMusicEndings,
                             [name = Lowercase(file)](const char* ending) { return name.ends_with(ending); });
}

}  // namespace

void PlayList::SetFiles(const std::vector<std::string>& files) {
  files_ = files;
  std::erase_if(files_, [this](const std::string& file) { return !IsMusic(file) || unplayable_.contains(file); });
}

Asset<AudioClip> PlayList::Next(bool shuffled) {
  if (files_.empty()) return nullptr;
  const std::string file = shuffled ? DrawFromRound() : Following();
  Asset<AudioClip> clip = AudioClip::Open(Storage::PathOf(fmt::format("{}/{}", Settings::kMusicFolder, file)));
  if (clip) {
    last_ = file;
  } else {
    // The last file played stays as it was. With a, b, c and a played last, a failing b is
    // dropped, so the next call finds c right after a.
    unplayable_.insert(file);
    std::erase(files_, file);
  }
  return clip;
}

std::string PlayList::Following() const {
  // Wraps round to the first file when the last one played ends the list, and also starts there
  // when it is no longer in the list.
  const auto last = std::ranges::find(files_, last_);
  return files_.end() - last > 1 ? last[1] : files_.front();
}

std::string PlayList::DrawFromRound() {
  if (songs.empty()) songs = files_;
  // The player's files must not change what happens in the facility.
  std::string file = Random::Cosmetic().Pick(songs);
  // Takes out repeats of the same name too.
  std::erase(songs, file);
  return file;
}

}  // namespace kessfall
