#pragma once

#include <deque>

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace kessfall {

/// On the first room: the siren, and the announcements with which every game begins. The siren ends when the player
/// reaches this object's volume.
class StartBreachAlarm2 : public PlayerTrigger {
 public:
  void Play();

  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override { Destroy(alarmSource); }
  // Delayed calls and not a routine, since the room is switched off behind a player who hurries.
  void Pl();
  void Shake();

  Ref<AudioSource> source;              ///< Has an object to itself.
  Ref<AudioSource> alarmSource;         ///< The siren.
  std::deque<Asset<AudioClip>> Alarm2;  ///< The announcements still to come.
};

/// Sets off the first room's alarm.
void SoundOutbreakAlarm();

}  // namespace kessfall
