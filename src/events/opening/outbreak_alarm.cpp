/*
 * Sounds the siren and then plays the announcements one after another. Play fills the queue, and
 * Pl takes one clip at a time and calls itself again after that clip's length, until the queue is
 * empty and it clears everything away.
 */
#include "events/opening/outbreak_alarm.h"

#include "facility/tags.h"
#include "player/player.h"
#include "player/view/screen_shake.h"
#include "shell/sound/outbreak_ambience.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr int kAnnouncements = 11;
constexpr float kFirstAnnouncementDelay = 2;
/// A blast cuts this announcement short.
constexpr std::string_view kInterrupted = "Alarm2_8";
constexpr float kBlastDelay = 1.8f;
constexpr float kBlastDegrees = 10;

}  // namespace

KESSFALL_COMPONENT(StartBreachAlarm2);

void StartBreachAlarm2::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("alarmSource", alarmSource);
}

void StartBreachAlarm2::Play() {
  FindComponent<StartBreachSounds>()->PlayScripted();
  if (alarmSource) alarmSource->Play();
  const auto clips = SoundContainer::GetClips("SFX/Alarm/Alarm2_{0}.ogg", 1, kAnnouncements);
  Alarm2.assign(clips.begin(), clips.end());
  // There are loudspeakers everywhere, so the voice goes along with the player.
  source->Owner().SetParent(PlayerObject());
  Invoke(&StartBreachAlarm2::Pl, kFirstAnnouncementDelay);
}

void StartBreachAlarm2::Pl() {
  if (Alarm2.empty()) {
    // The voice's object hangs from the player by now and would outlast this component, so it is
    // destroyed by itself.
    Destroy(source->Owner());
    Destroy(alarmSource);
    Destroy(this);
    return;
  }
  const Asset<AudioClip> clip = Alarm2.front();
  Alarm2.pop_front();
  source->Play(clip);
  if (clip.Name().ends_with(kInterrupted)) Invoke(&StartBreachAlarm2::Shake, kBlastDelay);
  Invoke(&StartBreachAlarm2::Pl, LengthOf(clip));
}

void StartBreachAlarm2::Shake() {
  // Reads the clip when the blast comes, so the shaking lasts as long as the announcement then on
  // the loudspeaker.
  PlayerObject().GetComponentInChildren<ScreenShake>()->ShakeCamera(kBlastDegrees, LengthOf(source->Clip()));
}

void SoundOutbreakAlarm() {
  // A map from the editor may have no start room.
  if (const auto room = FindWithTag(tags::kStartRoom)) room->GetComponent<StartBreachAlarm2>()->Play();
}

}  // namespace kessfall
