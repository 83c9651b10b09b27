#include "interface/achievements.h"

#include <algorithm>

namespace kessfall {

KESSFALL_COMPONENT(Achievements);

void Achievements::Describe(Fields& fields) { fields.State("achievementsAcquired", achievementsAcquired); }

void Achievements::GetAchievement(std::string_view AchID) {
  if (std::ranges::count(achievementsAcquired, AchID) == 0) achievementsAcquired.emplace_back(AchID);
}

void GrantAchievement(std::string_view id) {
  if (Achievements::instance) Achievements::instance->GetAchievement(id);
}

}  // namespace kessfall
