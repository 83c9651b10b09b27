/*
 * Looks clips up by their path without its ending; the numbered forms build such a path and go
 * through the same lookup, so each missing variant is logged.
 */
#include "shell/sound/sound_container.h"

#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace kessfall {

Asset<AudioClip> SoundContainer::GetClip(std::string_view path) {
  // "SFX/Music/Menu.ogg" is looked up as "SFX/Music/Menu". Without a dot, `find` gives `npos` and
  // the whole path is used.
  auto clip = Content::Find<AudioClip>(path.substr(0, path.find('.')));
  if (!clip) Log::Error("Clip Not Found: {}!", path);
  return clip;
}

Asset<AudioClip> SoundContainer::GetClip(std::string_view pattern, int number) {
  return GetClip(Replaced(pattern, "{0}", std::to_string(number)));
}

// A missing variant keeps its place as an empty entry, so the clip at index i has the number
// `first` + i.
std::vector<Asset<AudioClip>> SoundContainer::GetClips(std::string_view pattern, int first, int last) {
  std::vector<Asset<AudioClip>> clips;
  for (int number = first; number <= last; ++number) clips.push_back(GetClip(pattern, number));
  return clips;
}

}  // namespace kessfall
