/*
 * Plays the task force's announcements over time, as one routine that StartNTF begins and LoadSave
 * begins again. The routine gives two follow-ups in order, then the threats in random order, then
 * a last word. What has been given is kept in runned, so a restarted routine passes over it and
 * carries on with the rest. In a new run the clips come 100, 200, 250, 300, 350, 400 and 450
 * seconds after the start.
 */
#include "creatures/task_force/announcer.h"

#include <algorithm>
#include <optional>

#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/core/random.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

struct NTFAnnouncment::Announcement {
  std::string_view clip;
  std::optional<size_t> flag;  ///< Its place in `runned`.
};

namespace {

constexpr float kFollowUpPause = 100;
constexpr float kThreatPause = 50;
constexpr std::array<std::string_view, 3> kOutOfEarshot = {places::kPocketDimension, places::kForest,
                                                           places::kMaskDimension};

}  // namespace

KESSFALL_COMPONENT(NTFAnnouncment);

void NTFAnnouncment::Describe(Fields& fields) {
  fields.Required("audio", audio);
  fields.State("runned", runned);
}

void NTFAnnouncment::StartNTF() {
  // Run uses places up to 5 in this list, so it must be long enough before the routine starts.
  // Flags already set are kept.
  if (runned.size() < kFlags) runned.resize(kFlags);
  // Without this, a second start would leave two routines announcing side by side.
  StopRoutine(running_);
  running_ = StartRoutine(Run());
}

void NTFAnnouncment::LoadSave() {
  // The old routine is stopped even if the task force has not spawned in the loaded game, or it
  // would go on announcing there.
  StopRoutine(running_);
  if (RoomTemplates::instance->ntf_spawned) StartNTF();
}

Routine NTFAnnouncment::Run() {
  static constexpr Announcement kFollowUps[] = {{"SFX/Character/MTF/AnnouncAfter1.ogg", 0},
                                                {"SFX/Character/MTF/AnnouncAfter2.ogg", 1}};
  static constexpr Announcement kThreats[] = {{"SFX/Character/MTF/ThreatAnnounc1.ogg", 2},
                                              {"SFX/Character/MTF/ThreatAnnounc2.ogg", 3},
                                              {"SFX/Character/MTF/ThreatAnnounc3.ogg", 4},
                                              {"SFX/Character/MTF/ThreatAnnouncPossession.ogg", std::nullopt}};
  static constexpr Announcement kLastWord{"SFX/Character/MTF/ThreatAnnouncFinal.ogg", 5};
  const auto given = [this](const Announcement& announcement) {
    return announcement.flag && runned[*announcement.flag];
  };

  for (const Announcement& followUp : kFollowUps) {
    // A follow-up already given is skipped together with its pause.
    if (given(followUp)) continue;
    co_await Seconds(kFollowUpPause);
    Give(followUp);
  }
  // The last word closes the series, so once it is given even the threat without a flag is not
  // repeated.
  if (given(kLastWord)) co_return;

  std::vector<Announcement> Threat(std::begin(kThreats), std::end(kThreats));
  // The threat without a flag always stays in, so it can be heard again after a load.
  std::erase_if(Threat, given);
  while (!Threat.empty()) {
    co_await Seconds(kThreatPause);
    const auto drawn = Threat.begin() + Random::Range(0, static_cast<int>(Threat.size()));
    // Give reads the drawn element, so it must come before the erase that invalidates it.
    Give(*drawn);
    Threat.erase(drawn);
  }
  co_await Seconds(kThreatPause);
  Give(kLastWord);
}

void NTFAnnouncment::Give(const Announcement& announcement) {
  // The flag is set even where the room keeps the clip from playing, so an announcement missed
  // there is not made up for later.
  if (announcement.flag) runned[*announcement.flag] = true;
  Play(SoundContainer::GetClip(announcement.clip));
}

void NTFAnnouncment::Play(const Asset<AudioClip>& clip) {
  if (std::ranges::count(kOutOfEarshot, RoomTemplates::instance->roomName) == 0) audio->Play(clip);
}

void NTFAnnouncment::ZRN173Captured() { Play(SoundContainer::GetClip("SFX/Character/MTF/Announc173Contain.ogg")); }

}  // namespace kessfall
