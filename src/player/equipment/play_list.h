#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kessfall {

/// The order in which the radio plays the player's own music.
class PlayList {
 public:
  /// The names of the files in the music folder. A round that is under way goes on.
  void SetFiles(const std::vector<std::string>& files);

  /// Tries one file: the one after the last, or shuffled, any that this round hasn't had. A file that can't be played
  /// gives no clip, and is never tried again.
  Asset<AudioClip> Next(bool shuffled);

 private:
  std::string Following() const;
  std::string DrawFromRound();

  std::vector<std::string> files_;
  std::vector<std::string> songs;  ///< What is left of the shuffled round.
  std::set<std::string> unplayable_;
  std::string last_;
};

}  // namespace kessfall
