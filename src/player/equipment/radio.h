#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/label.h"
#include "player/equipment/battery_gauge.h"
#include "player/equipment/play_list.h"

namespace kessfall {

/// The radio in the player's hand. It goes on playing while the game is paused.
class Radio : public Behaviour {
 public:
  enum Channel { kOwnMusic, kAlarm, kStation, kEmergency, kStray };
  enum Source { kStatic, kAlarmLoop, kBroadcast, kTaskForce, kRecording, kMusic, kSourceCount };

  int channel = kOwnMusic;
  int state3 = 0;  ///< How far the emergency channel's programme has come,
  int state4 = 0;  ///< and the stray channel's.

  /// Shows it, on the first channel. It draws on the charge in the held slot's cell.
  void SwitchOn(bool unlimitedBattery);

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void ChannelChanged();
  void StopAll() const;
  /// Scrolls the banner.
  void STR();
  void updateBattery();
  void PlayOwnMusic();
  void PlayProgramme();

  Ref<GameObject> display_;  ///< What goes dark with the battery.
  Ref<Label> textSTR;        ///< The banner.
  Ref<Label> textN;          ///< The channel's number.
  Ref<BatteryGauge> batIMG;
  Ref<GameObject> input;                  ///< Its on-screen buttons.
  std::vector<Ref<AudioSource>> sources;  ///< Those below this object, by `Source`.
  std::string strtemp;                    ///< The whole of the banner.
  PlayList playList_;
};

}  // namespace kessfall
