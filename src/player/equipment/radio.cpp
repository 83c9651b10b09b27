/*
 * Plays one of five channels while the held cell has charge, and scrolls a banner of text for it.
 * Changing channel pauses the sources, starts the station's own one and sets the banner; after
 * that Update, frame by frame, feeds in songs, broadcasts or chance messages. Two timers run
 * beside it, one for the banner and one for the battery. The message counters move only while
 * their channel is tuned in, and are kept when the player leaves it.
 */
#include "player/equipment/radio.h"

#include <algorithm>
#include <array>
#include <span>

#include "creatures/zrn106.h"
#include "facility/level_hub.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "player/equipment/equipment.h"
#include "player/inventory/cell.h"
#include "shell/settings/settings.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kDrainSeconds = 4;
constexpr size_t kBannerLeadIn = 8;

std::string Padded(size_t before, std::string_view text, size_t after) {
  return std::string(before, ' ').append(text).append(after, ' ');
}

struct Station {
  Radio::Source source;  ///< What it starts with.
  std::string banner;
};

/// By channel.
const std::array<Station, Radio::kStray + 1> kStations = {{
    {Radio::kStatic, Padded(8, "USER TRACK PLAYER - NOT ENABLED", 5)},
    {Radio::kAlarmLoop, Padded(8, "WARNING - KESSFALL", 10)},
    {Radio::kBroadcast, Padded(8, "ZRN Veyrand On-Site Radio", 10)},
    {Radio::kStatic, Padded(13, "EMERGENCY CHANNEL - RESERVED FOR COMMUNICATION IN THE EVENT OF A KESSFALL", 9)},
    {Radio::kStatic, ""},
}};

// A message is due when the counter equals its step exactly.
struct Message {
  int step;  ///< Of its channel's counter.
  Radio::Source source;
  std::string_view clip;
  bool needs106Loose = false;
};

constexpr Message kTaskForceMessages[] = {
    {40, Radio::kTaskForce, "SFX/Character/MTF/Random1.ogg"},
    {400, Radio::kTaskForce, "SFX/Character/MTF/Random2.ogg"},
    {800, Radio::kTaskForce, "SFX/Character/MTF/Random3.ogg"},
    {1200, Radio::kTaskForce, "SFX/Character/MTF/Random4.ogg"},
    {1600, Radio::kTaskForce, "SFX/Character/MTF/Random5.ogg"},
    {2000, Radio::kTaskForce, "SFX/Character/MTF/Random6.ogg"},
    {2400, Radio::kTaskForce, "SFX/Character/MTF/Random7.ogg"},
};

constexpr Message kStrayMessages[] = {
    {10, Radio::kRecording, "SFX/Radio/OhGod.ogg", true},   {100, Radio::kRecording, "SFX/Radio/Chatter2.ogg"},
    {158, Radio::kBroadcast, "SFX/Radio/vevurido1.ogg"},    {200, Radio::kBroadcast, "SFX/Radio/Chatter4.ogg"},
    {260, Radio::kBroadcast, "SFX/ZRN/035/RadioHelp1.ogg"}, {300, Radio::kBroadcast, "SFX/Radio/Chatter1.ogg"},
    {350, Radio::kBroadcast, "SFX/Radio/vevurido2.ogg"},    {400, Radio::kBroadcast, "SFX/ZRN/035/RadioHelp2.ogg"},
    {450, Radio::kBroadcast, "SFX/Radio/vevurido3.ogg"},    {600, Radio::kBroadcast, "SFX/Radio/vevurido4.ogg"},
};

// How many frames a counter takes for a step, on average.
constexpr int kEmergencyPace = 12;
// At this pace the message at step 10 comes after some 520 frames on the channel.
constexpr int kStrayPace = 52;

/// Moves the counter on by chance, and gives the message that is due, if any.
const Message* Advance(int& counter, int pace, std::span<const Message> messages) {
  if (Random::Range(0, pace) == pace - 1) ++counter;
  const auto due = std::ranges::find(messages, counter, &Message::step);
  if (due == messages.end()) return nullptr;
  const Ref<ZRN106AI> creature = FindComponent<ZRN106AI>(Inactive::kInclude);
  // A withheld message leaves the counter where it is, until chance moves it past the step.
  if (due->needs106Loose && creature && creature->captured) return nullptr;
  // Moves off the step at once. Otherwise the same message would be due again on the following
  // frames, and would start over until chance moved the counter.
  ++counter;
  return &*due;
}

bool OwnMusicIsOn() { return Settings::instance && Settings::instance->userTracks->IsOn(); }

}  // namespace

KESSFALL_COMPONENT(Radio);

void Radio::Describe(Fields& fields) {
  fields.Required("display", display_);
  fields.Required("textSTR", textSTR);
  fields.Required("textN", textN);
  fields.Required("batIMG", batIMG);
  fields.Optional("input", input);
  fields.State("channel", channel);
  fields.State("strtemp", strtemp);
  fields.State("state3", state3);
  fields.State("state4", state4);
}

void Radio::Validate() const {
  if (GetComponentsInChildren<AudioSource>(Inactive::kInclude).size() != kSourceCount) {
    throw std::runtime_error(fmt::format("needs {} AudioSources below it", static_cast<int>(kSourceCount)));
  }
}

// The sources are picked by their place in this list, so their order below the object has to match
// `Source`.
void Radio::Awake() { sources = GetComponentsInChildren<AudioSource>(); }

void Radio::SwitchOn(bool unlimitedBattery) {
  Owner().SetActive(true);
  display_->SetActive(true);
  if (input) input->SetActive(true);
  channel = kOwnMusic;
  ChannelChanged();
  InvokeRepeating(&Radio::STR, kScrollSeconds, kScrollSeconds);
  batIMG->Owner().SetActive(!unlimitedBattery);
  if (unlimitedBattery) return;
  // Comes after the banner's timer has started, because a flat battery has to cancel that timer.
  // The first drain happens here, the next ones every four seconds.
  updateBattery();
  InvokeRepeating(&Radio::updateBattery, kDrainSeconds, kDrainSeconds);
}

// Stops both the banner and the battery timers.
void Radio::OnDisable() {
  CancelInvoke();
  if (input) input->SetActive(false);
}

// While Drain reports charge, nothing else changes. Once it doesn't, the display goes dark, the
// sources pause and the banner stops scrolling.
void Radio::updateBattery() {
  if (batIMG->Drain(*ItemsStatus::instance->cs2)) return;
  display_->SetActive(false);
  StopAll();
  CancelInvoke(&Radio::STR);
}

void Radio::StopAll() const {
  for (const Ref<AudioSource>& source : sources) source->Pause();
}

void Radio::ChannelChanged() {
  StopAll();
  // One space rather than nothing: the first scroll step removes it, and the second finds the
  // banner empty and loads the new text.
  textSTR->text = Padded(1, "", 0);
  textN->text = std::to_string(channel + 1);
  const Station& station = kStations[static_cast<size_t>(channel)];
  strtemp = station.banner;
  sources[station.source]->Play();
  // The own-music channel keeps its static and the "not enabled" banner unless the setting is on.
  // With it on, the list is read again at each visit, and "no tracks" stands until a song starts.
  if (channel != kOwnMusic || !OwnMusicIsOn()) return;
  playList_.SetFiles(Settings::instance->userTracksPath);
  strtemp = Padded(8, "USER TRACK PLAYER - NO TRACKS", 5);
}

void Radio::STR() {
  std::string& banner = textSTR->text;
  // Drops one character from the front at each step, and starts over from `strtemp` once nothing
  // is left. A new `strtemp` therefore shows only after the old text has run out. The text is
  // decoded first so that a song name with multi-byte characters isn't cut in the middle of one.
  banner = banner.empty() ? Padded(kBannerLeadIn, strtemp, 0) : ToUtf8(FromUtf8(banner).substr(1));
}

void Radio::Update() {
  if (ItemsStatus::instance->cs2->battery <= 0) return;
  // Both keys in one frame cancel out. The channels don't wrap: O on the first gives -1 and P on
  // the last gives 5, and both are refused.
  const int wanted = channel + Input::KeyDown(Key::kP) - Input::KeyDown(Key::kO);
  if (wanted != channel && wanted >= kOwnMusic && wanted <= kStray) {
    channel = wanted;
    ChannelChanged();
  }

  if (channel == kOwnMusic) {
    PlayOwnMusic();
  } else if (channel == kStation && !sources[kBroadcast]->IsPlaying()) {
    // A new clip is picked whenever the last has ended, so this channel never falls silent for
    // long.
    sources[kBroadcast]->Play(SoundContainer::GetClip("SFX/Radio/zrnradio{0}.ogg", Random::Range(0, 9)));
  } else {
    PlayProgramme();
  }
}

void Radio::PlayOwnMusic() {
  if (!OwnMusicIsOn() || sources[kMusic]->IsPlaying()) return;
  // Tries one file a frame. The static goes on until one opens, so a run of unplayable files only
  // delays the music. The shuffle is used when the track mode setting is off.
  const Asset<AudioClip> song = playList_.Next(!Settings::instance->userTrackMode->IsOn());
  if (!song) return;
  sources[kStatic]->Pause();
  sources[kMusic]->Play(song);
  strtemp = Padded(25, "USER TRACK PLAYER - " + song.Name(), 5);
}

void Radio::PlayProgramme() {
  const Message* message = nullptr;
  if (channel == kEmergency && RoomTemplates::instance->ntf_spawned)
    message = Advance(state3, kEmergencyPace, kTaskForceMessages);
  if (channel == kStray) message = Advance(state4, kStrayPace, kStrayMessages);
  // The message plays on its own source, and the channel's static isn't paused for it.
  if (message) sources[message->source]->Play(SoundContainer::GetClip(message->clip));
}

}  // namespace kessfall
