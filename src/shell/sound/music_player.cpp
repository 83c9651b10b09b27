/*
 * Turns a request for a track into a fade of the one now playing, followed by a change of clip. A
 * request sets just the name and a countdown. The fixed step runs the countdown and changes the
 * clip when it ends, while the frame update works out the volume from the music setting and the
 * time left. A further request during the fade replaces the name and starts the countdown again,
 * so the last one wins.
 */
#include "shell/sound/music_player.h"

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "shell/settings/stored_settings.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kFadeSeconds = 2;
constexpr const char* kGlassesTrack = "178";
/// Plays the file of its own name, whatever the list holds.
constexpr const char* kCoffinTrack = "895";

std::string ClipName(const std::string& fileName) { return "SFX/Music/" + fileName; }

}  // namespace

KESSFALL_COMPONENT(Ambience);

void AmbienceClips::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("fileName", fileName);
}

void Ambience::Describe(Fields& fields) {
  fields.Required("ambience", ambience);
  fields.Required("aud", aud);
  fields.State("play", play);
  fields.State("oldPlay", oldPlay);
  fields.State("zrn178", zrn178);
}

void Ambience::Validate() const {
  for (const AmbienceClips& track : ambience) Content::Get<AudioClip>(ClipName(track.fileName));
}

void Ambience::Start() { aud->loop = true; }

void Ambience::WhatPlay(const std::string& name) {
  if (name != play && !zrn178) {
    FadeTo(name);
  } else {
    oldPlay = name;
  }
}

void Ambience::Stop() { aud->Stop(); }

void Ambience::ZRN178Start() {
  // A second start in a row must not save again: `play` is by then the glasses' own track, and the
  // one to go back to would be lost.
  if (!zrn178) oldPlay = play;
  zrn178 = true;
  FadeTo(kGlassesTrack);
}

void Ambience::ZRN178Stop() {
  // Tests and clears the flag in one step, so a stop without a start leaves the music alone.
  if (std::exchange(zrn178, false)) FadeTo(oldPlay);
}

void Ambience::FadeTo(const std::string& name) {
  play = name;
  fadeLeft_ = kFadeSeconds;
}

void Ambience::FixedUpdate() {
  if (fadeLeft_ <= 0) return;
  fadeLeft_ -= Time::Delta();
  if (fadeLeft_ <= 0) ChangeMusic();
}

// Not in the fixed step, since the setting is changed while the game is paused.
void Ambience::Update() {
  // With the setting at 0.8 and 1 of the 2 seconds left, the volume is 0.4.
  aud->volume = settings::GetFloat(settings::kMusicVolume) * (fadeLeft_ > 0 ? fadeLeft_ / kFadeSeconds : 1);
}

void Ambience::ChangeMusic() {
  std::string fileName;
  for (const AmbienceClips& track : ambience) {
    // The search runs on after a match, so of two tracks with one name the later counts. An
    // unknown name leaves `fileName` empty, and the old clip stays on.
    if (track.name == play) fileName = track.fileName;
  }
  if (play == kCoffinTrack) fileName = kCoffinTrack;
  // `GetClip` cuts the ending off again before its lookup; it shows up in the error line.
  if (!fileName.empty()) aud->Play(SoundContainer::GetClip(ClipName(fileName) + ".ogg"));
}

void PlayMusic(const std::string& name) {
  if (const auto player = FindComponent<Ambience>()) player->WhatPlay(name);
}

}  // namespace kessfall
