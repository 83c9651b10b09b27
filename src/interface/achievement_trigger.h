#pragma once

#include <string>

#include "events/kit/triggers.h"

namespace kessfall {

/// Grants an achievement to the player who walks in.
class AchievementTrigger : public PlayerTrigger {
 public:
  std::string Achievement;

  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;
};

}  // namespace kessfall
