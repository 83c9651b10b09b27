#pragma once

#include <optional>

#include "platform/scene/behaviour.h"

namespace kessfall {

class AchievementsMenu;
class AudioSource;
class Image;
class Label;
class StartBreachSounds;

/// What follows an ending: its picture and its track, and then the statistics of the run.
class EndScreen : public Behaviour {
 public:
  Ref<GameObject> input;  ///< The on-screen controls.

  /// 0 and 1 are the endings of gate A, and 2 to 4 those of gate B. A game has one: later calls do nothing.
  void Show(int ending);
  std::optional<int> Ending() const { return ending_; }

  void ShowCredits();
  void AchievementsLoad();

  void Describe(Fields& fields) override;

 private:
  void CloseLevel() const;
  Routine Conclude();

  Ref<GameObject> ES;    ///< The whole screen.
  Ref<GameObject> Menu;  ///< The statistics and the buttons.
  Ref<Label> title_;
  Ref<Label> epilogue_;
  Ref<Image> scene_;  ///< The ending's picture.
  Ref<Label> Text;    ///< The statistics.
  Ref<Image> logo;
  Ref<GameObject> credits;
  Ref<AchievementsMenu> achievements;
  Ref<AudioSource> endSound;
  Ref<GameObject> rooms;  ///< The level's scenery.
  Ref<StartBreachSounds> breachSounds;
  std::optional<int> ending_;
};

}  // namespace kessfall
