#pragma once

#include <array>

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

struct AchievementsList;
class Button;
class Image;
class Label;

/// Every achievement as a tile, nine to a page, beside the words of the one that is chosen.
class AchievementsMenu : public Behaviour {
 public:
  enum class Origin { kPause, kEnd };
  friend constexpr auto EnumNames(Origin) { return std::array{"pause", "end"}; }

  void Open(Origin origin);
  /// Pages count from 1.
  void ShowAchievements(int page);
  void NextPage() { ShowAchievements(currentPage + 1); }
  void PrevPage() { ShowAchievements(currentPage - 1); }
  /// Shows again the screen that it was opened from.
  void Back();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { ShowAchievements(1); }

  void AddTile(const AchievementsList& row, int place);
  void ShowDetails(const AchievementsList& row) const;
  void ShowIcon(Image& image, const AchievementsList& row) const;

  Ref<GameObject> achievementsParent;  ///< Holds the tiles.
  Asset<Template> toSpawnTest;         ///< A tile.
  Asset<Texture> lockedAchievement;
  Ref<Button> PrevButton, NextButton;
  Ref<Label> pageText;
  Ref<Label> countText_;
  Ref<Image> detailIcon_;
  Ref<Label> detailName_, detailText_;
  Ref<GameObject> Pause, EndScreen;

  int currentPage = 1;
  Origin back_state = Origin::kPause;
};

}  // namespace kessfall
