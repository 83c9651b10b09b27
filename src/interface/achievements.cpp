/*
 * Records the ids that the player has earned and passes them on to the pop-up and the game
 * service. A grant enters through GrantAchievement, goes to the enabled registry, is recorded if
 * it is new and is then looked up in the list. An id needs no row to be recorded; a row adds the
 * words, the picture and the service's id.
 */
#include "interface/achievements.h"

#include <algorithm>

#include "facility/level_hub.h"
#include "interface/game_services.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/settings/settings.h"
#include "shell/texts/game_language.h"

namespace kessfall {

KESSFALL_COMPONENT(Achievements);

void AchievementsList::Describe(Fields& fields) {
  fields.Required("AchID", AchID);
  fields.Required("AchName", AchName);
  fields.Required("AchDesc", AchDesc);
  fields.Required("androidID", androidID);
  fields.Required("sprite", sprite);
}

void Achievements::Describe(Fields& fields) {
  fields.Optional("achievementsList", achievementsList);
  fields.Optional("achName", achName);
  fields.Optional("achImg", achImg);
  fields.Optional("achAnim", achAnim);
  fields.State("achievementsAcquired", achievementsAcquired);
}

void Achievements::Validate() const {
  for (const AchievementsList& row : achievementsList) {
    RequireTextKey(row.AchName);
    RequireTextKey(row.AchDesc);
  }
}

bool Achievements::Has(std::string_view AchID) const { return std::ranges::count(achievementsAcquired, AchID) > 0; }

const AchievementsList* Achievements::Row(std::string_view AchID) const {
  // The pointer leads into achievementsList, so it holds only while that list is unchanged.
  const auto row = std::ranges::find(achievementsList, AchID, &AchievementsList::AchID);
  return row == achievementsList.end() ? nullptr : &*row;
}

void Achievements::GetAchievement(std::string_view AchID) {
  // This check keeps each id single, since AcquireAchievement appends without looking.
  if (!Has(AchID)) AcquireAchievement(AchID);
  const AchievementsList* row = Row(AchID);
  if (!row || RoomTemplates::instance->console_used) return;
  // A repeated grant reaches the service again, as only the recording depends on Has.
  if (const auto service = FindComponent<GPlayService>()) service->GetAchievement(row->androidID);
}

void Achievements::AcquireAchievement(std::string_view AchID) {
  achievementsAcquired.emplace_back(AchID);
  // The id is recorded by now, so a missing part or a switched-off setting costs only the pop-up.
  if (!Settings::instance || !Settings::instance->achPopUps->IsOn() || !achName || !achImg || !achAnim) return;
  const AchievementsList* row = Row(AchID);
  achName->text = row ? Localized(row->AchName) : "";
  achImg->texture = row ? row->sprite : nullptr;
  achImg->SetEnabled(row != nullptr);
  achAnim->PlayState("Show", 0);
}

void GrantAchievement(std::string_view id) {
  if (Achievements::instance) Achievements::instance->GetAchievement(id);
}

}  // namespace kessfall
