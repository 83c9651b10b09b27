#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// What the player has achieved in this game.
class Achievements : public Behaviour {
 public:
  static inline Ref<Achievements> instance;

  std::vector<std::string> achievementsAcquired;  ///< In the order granted, each once.

  void GetAchievement(std::string_view AchID);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
};

/// Grants it through the level's registry, if there is one.
void GrantAchievement(std::string_view id);

}  // namespace kessfall
