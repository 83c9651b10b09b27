/*
 * Lists the enabled listeners; when the last one is disabled, the one before it hears again.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"

namespace kessfall {

KESSFALL_COMPONENT(AudioListener);

void AudioListener::OnEnable() { Audio::Live().listeners_.push_back(this); }

void AudioListener::OnDisable() { std::erase(Audio::Live().listeners_, this); }

}  // namespace kessfall
