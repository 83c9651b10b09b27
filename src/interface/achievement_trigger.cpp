/*
 * Hands the id from the required field to GrantAchievement whenever the base trigger reports the
 * player's entry.
 */
#include "interface/achievement_trigger.h"

#include "interface/achievements.h"

namespace kessfall {

KESSFALL_COMPONENT(AchievementTrigger);

void AchievementTrigger::Describe(Fields& fields) { fields.Required("Achievement", Achievement); }

void AchievementTrigger::OnPlayerEnter() { GrantAchievement(Achievement); }

}  // namespace kessfall
