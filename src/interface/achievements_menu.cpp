/*
 * Fills a grid of tiles from the achievement registry and shows the words of the chosen one.
 * Enabling the menu builds page 1, and turning a page clears the grid and builds it again from the
 * same list. Each tile's listener passes its row to the detail panel. The registry must exist
 * before the menu is enabled, because the list and the count are read through its instance.
 */
#include "interface/achievements_menu.h"

#include "interface/achievements.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr int kColumns = 3;
constexpr int kTilesPerPage = 9;
constexpr Vec2 kFirstTile{-67.5f, 107.5f};
constexpr Vec2 kTileStep{90, -90};
constexpr float kTileScale = 0.65f;

}  // namespace

KESSFALL_COMPONENT(AchievementsMenu);

void AchievementsMenu::Describe(Fields& fields) {
  fields.Required("achievementsParent", achievementsParent);
  fields.Required("toSpawnTest", toSpawnTest);
  fields.Required("lockedAchievement", lockedAchievement);
  fields.Required("PrevButton", PrevButton);
  fields.Required("NextButton", NextButton);
  fields.Required("pageText", pageText);
  fields.Required("countText", countText_);
  fields.Required("detailIcon", detailIcon_);
  fields.Required("detailName", detailName_);
  fields.Required("detailText", detailText_);
  fields.Required("Pause", Pause);
  fields.Required("EndScreen", EndScreen);
  fields.State("currentPage", currentPage);
  fields.State("back_state", back_state);
  fields.Action("NextPage", this, &AchievementsMenu::NextPage);
  fields.Action("PrevPage", this, &AchievementsMenu::PrevPage);
  fields.Action("Back", this, &AchievementsMenu::Back);
}

void AchievementsMenu::Open(Origin origin) {
  back_state = origin;
  Owner().SetActive(true);
}

void AchievementsMenu::Back() {
  (back_state == Origin::kEnd ? EndScreen : Pause)->SetActive(true);
  Owner().SetActive(false);
}

void AchievementsMenu::ShowAchievements(int page) {
  const std::vector<AchievementsList>& rows = Achievements::instance->achievementsList;
  const int count = static_cast<int>(rows.size());
  // Rounds up, so that a part-filled page counts: 9 rows give 17 / 9 = 1 page, and 10 rows give 18
  // / 9 = 2.
  const int pages = (count + kTilesPerPage - 1) / kTilesPerPage;
  // A page out of range falls back to the first.
  currentPage = page >= 1 && page <= pages ? page : 1;
  PrevButton->interactable = currentPage > 1;
  NextButton->interactable = currentPage < pages;
  pageText->text = fmt::format("{} {}/{}", Localized("game.achievements.page"), currentPage, pages);
  countText_->text = fmt::format("{}/{}", Achievements::instance->achievementsAcquired.size(), count);

  for (GameObject* tile : achievementsParent->Children()) {
    tile->SetActive(false);
    Destroy(*tile);
  }
  // The last page may be short: with 14 rows, page 2 starts at row 9 and adds min(9, 5) = 5 tiles.
  const int first = (currentPage - 1) * kTilesPerPage;
  for (int place = 0; place < std::min(kTilesPerPage, count - first); ++place) AddTile(rows[first + place], place);
}

void AchievementsMenu::AddTile(const AchievementsList& row, int place) {
  GameObject& tile = *Instantiate(toSpawnTest, achievementsParent);
  tile.SetName("Achievement_" + row.AchID);
  Widget& widget = *tile.GetComponent<Widget>();
  widget.position = kFirstTile + kTileStep * Vec2(place % kColumns, place / kColumns);
  widget.scale = Vec2(kTileScale);
  ShowIcon(*tile.Find("AchIMG")->GetComponent<Image>(), row);

  Toggle& toggle = *tile.GetComponent<Toggle>();
  // Captures the row by value, so the listener does not depend on the list staying where it is.
  toggle.onChange.Listen(*this, [this, row](bool chosen) {
    if (chosen) ShowDetails(row);
  });
  // Comes after Listen, so that the listener is in place when the first tile of a page is turned
  // on.
  if (place == 0) toggle.SetOn(true);
}

// The words appear even for a locked achievement; only its picture is withheld.
void AchievementsMenu::ShowDetails(const AchievementsList& row) const {
  ShowIcon(*detailIcon_, row);
  detailName_->text = Localized(row.AchName);
  detailText_->text = Localized(row.AchDesc);
}

void AchievementsMenu::ShowIcon(Image& image, const AchievementsList& row) const {
  image.texture = Achievements::instance->Has(row.AchID) ? row.sprite : lockedAchievement;
}

}  // namespace kessfall
