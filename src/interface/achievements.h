#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Animator;
class Image;
class Label;

/// One achievement.
struct AchievementsList {
  std::string AchID;
  std::string AchName;  ///< The keys of its name and its description.
  std::string AchDesc;
  std::string androidID;  ///< Its id at the game service.
  Asset<Texture> sprite;

  void Describe(Fields& fields);
};

/// What there is to achieve, and what the player has achieved in this game.
class Achievements : public Behaviour {
 public:
  static inline Ref<Achievements> instance;

  std::vector<AchievementsList> achievementsList;  ///< In the menu's order.
  std::vector<std::string> achievementsAcquired;   ///< In the order granted, each once.

  /// Records the id if it is new, with or without a row, and reports it unless the console has been used.
  void GetAchievement(std::string_view AchID);
  bool Has(std::string_view AchID) const;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override { instance = this; }
  void AcquireAchievement(std::string_view AchID);
  const AchievementsList* Row(std::string_view AchID) const;

  // The pop-up.
  Ref<Label> achName;
  Ref<Image> achImg;
  Ref<Animator> achAnim;
};

/// Grants it through the level's registry, if there is one.
void GrantAchievement(std::string_view id);

}  // namespace kessfall
