#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The game-services component. Every main menu brings one and the first stays for good, so finding another means
/// that the player has come back from a game.
class GPlayService : public Behaviour {
 public:
  /// Where a port would report an achievement to its store. The game itself is connected to none.
  void GetAchievement(const std::string& /*id*/) {}
  /// And where it would open the store's list of them.
  void OpenAchievementMenu() {}

 private:
  void Start() override;
};

}  // namespace kessfall
