/*
 * Plays through the screens laid over a running game: pause menu, settings, saving, death,
 * achievements, endings and the minimal console. The tests steer by key presses, taps and console
 * lines, then read labels, button states and the time scale, which is 0 while a screen holds the
 * game and 1 when it is released. Waits are chosen to fall just before or just after a timed
 * change, above all the four seconds between a death and its screen. Saves go to saves/drive.sav,
 * which several tests replace or block on disk to make saving, loading or deleting fail.
 */
#include "interface/screens_test.h"

#include <fstream>

#include "creatures/statue/statue.h"
#include "facility/level_hub.h"
#include "persistence/save_load.h"
#include "platform/input/input.h"
#include "platform/storage/storage.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "player/inventory/inventory.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bool IsOffered(std::string_view button) { return FindObject(button)->GetComponent<Button>()->interactable; }

/// Whether the blink and sprint meters are drawn.
bool MetersShown() {
  // Two meters share the name Gauge, so a single one on screen does not count as shown.
  return std::ranges::count_if(ShownOnScreen(),
                               [](const ShownWidget& shown) { return shown.object->Name() == "Gauge"; }) == 2;
}

TEST_F(ScreensTest, PauseHoldsTheGameThroughItsWindows) {
  StartGame();
  EXPECT_TRUE(MetersShown());
  // Opens the inventory, which the pause then has to close.
  Do("key Tab");
  Do("key Escape");
  EXPECT_FALSE(MetersShown());
  EXPECT_FALSE(Inventory::instance->show);
  EXPECT_EQ(TextOf("Description"), "Difficulty: Safe\nSave: drive\nMap seed: NO");
  for (const std::string_view window : {"OpenSettings", "OpenAchievements"}) {
    Tap({window});
    // Pressed twice, so that a key which wrongly opened and closed the inventory under the window
    // would let time run again.
    Do("key Tab");
    Do("key Tab");
    EXPECT_EQ(Time::Scale(), 0);
    Do("key Escape");
  }
  Tap({"Resume"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MetersShown());
}

TEST_F(ScreensTest, LosingTheFocusPausesAPlayingGameOnly) {
  StartGame();
  Input::Live().Post(FocusLostEvent{});
  Do("wait 0.1");
  EXPECT_TRUE(FindObject("PauseMenu", Inactive::kInclude)->IsActive());
  EXPECT_EQ(Time::Scale(), 0);
  Tap({"Resume"});
  EXPECT_EQ(Time::Scale(), 1);

  // Beyond the four seconds the death screen is up, and a lost focus must not lay the pause menu
  // over it.
  Health::instance->ChangeHealth(Health::kLethal, "");
  Do("wait 5");
  Input::Live().Post(FocusLostEvent{});
  Do("wait 0.1");
  EXPECT_FALSE(FindObject("PauseMenu", Inactive::kInclude)->IsActive());
}

TEST_F(ScreensTest, SaveButtonFollowsTheRules) {
  StartGame();
  Do("key Escape");
  // The button carries the outcome as its own label, so the same name is tapped and then read.
  const auto answer = [&] {
    Tap({"SaveGame"});
    return TextOf("SaveGame");
  };
  AllowSaving(false);
  EXPECT_EQ(answer(), "Can't save now");
  // Saving is still forbidden here, so this also shows that being dead is reported ahead of the
  // general refusal.
  Health::instance->Bloodloss = 100;
  EXPECT_EQ(answer(), "The dead can't save");
  Health::instance->HealFully();
  AllowSaving(true);
  const Vec3 inside = PlayerObject().Position();
  // A hundred units up, the player is refused although saving is allowed again. The old place is
  // kept so that the same game can then save from it.
  PlayerObject().SetPosition(inside + kUp * 100.0f);
  EXPECT_EQ(answer(), "Can't save now");
  EXPECT_FALSE(IsOffered("LoadGame"));
  PlayerObject().SetPosition(inside);
  EXPECT_EQ(answer(), "Game saved");
  EXPECT_TRUE(IsOffered("LoadGame"));

  StartGame("euclid");
  Do("key Escape");
  EXPECT_EQ(answer(), "Not on this difficulty");
}

TEST_F(ScreensTest, KeterSavesOnLeavingAndWarnsOnceIfItCannot) {
  StartGame("keter");
  Do("menu");
  EXPECT_TRUE(Storage::Exists("saves/drive.sav"));

  StartGame("keter");
  std::filesystem::remove_all(Storage::PathOf("saves"));
  // A plain file named like the folder makes the save impossible to write. The first Exit then
  // warns and stays, and the second leaves without a save.
  std::ofstream(Storage::PathOf("saves")) << "in the folder's way";
  Do("key Escape");
  Tap({"Exit"});
  EXPECT_EQ(TextOf("SaveGame"), "Can't save now");
  Tap({"Exit"});
  EXPECT_EQ(SceneName(), "Menu");
  errors.Take();
}

TEST_F(ScreensTest, APauseBesideTheStatueEndsAfterTwentySeconds) {
  StartGame();
  Type("godmode");
  // The limit lies at 8 units: at 8.1 the pause lasts until it is closed by hand, at 7.9 it ends
  // by itself. The waits add up to 19 and then 20.5 seconds, either side of the twenty.
  for (const float distance : {8.1f, 7.9f}) {
    // Switched off, the statue stays at the distance it is given.
    FindComponent<ZRN173AI>()->SetEnabled(false);
    FindComponent<ZRN173AI>()->Owner().SetPosition(PlayerObject().Position() + kUp * distance);
    Do("key Escape");
    Tap({"OpenSettings"});
    Do("wait 19");
    EXPECT_EQ(Time::Scale(), 0);
    Do("wait 1.5");
    if (distance > 8) Tap({"Back", "Resume"});
  }
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(RoomTemplates::instance->Hint(), "It did not go away while you waited.");
  EXPECT_TRUE(Sight("Back").is_null());
}

TEST_F(ScreensTest, DeathScreenOffersTheSaveIfThereIsOne) {
  // The round without a save has to come first, since the save made in the second one is loaded
  // after the loop.
  for (const bool saved : {false, true}) {
    StartGame();
    if (saved) FindComponent<SaveLoad>()->Save();
    Health::instance->ChangeHealth(Health::kLethal, "Fell over.");
    // 3.9 seconds, and then 4.1 in all, enclose the moment the screen appears.
    Do("wait 3.9");
    EXPECT_TRUE(Sight("DeathMSG").is_null());
    Do("wait 0.2");
    // Escape must neither close the death screen nor cover it.
    Do("key Escape");
    EXPECT_EQ(TextOf("DeathMSG"), "Fell over.");
    // The death screen gives the generator's number, where the pause menu gives the seed as it was typed.
    EXPECT_THAT(TextOf("SaveText"), HasSubstr(fmt::format("Map seed: {}", RoomTemplates::instance->GeneratorSeed)));
    EXPECT_EQ(IsOffered("LoadGame"), saved);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(MetersShown()) << "the meters show through the screen";
  }
  Tap({"LoadGame"});
  Do("wait 8");
  EXPECT_FALSE(Health::instance->HasDied());
  EXPECT_TRUE(Sight("DeathMSG").is_null());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MetersShown());

  Type("ending");
  Do("wait 1");
  EXPECT_TRUE(Health::instance) << "the restored player went with the scenery";
}

TEST_F(ScreensTest, AKeterDeathForfeitsTheSaveEvenIfTheDiskKeepsIt) {
  StartGame("keter");
  FindComponent<SaveLoad>()->Save();
  Type("kill");
  Do("wait 4.1");
  EXPECT_FALSE(Storage::Exists("saves/drive.sav"));
  EXPECT_FALSE(IsOffered("LoadGame"));

  // A folder where the file was can't be deleted as a file is.
  StartGame("keter");
  // The folder holds another one, so it is not empty and resists deletion. Something then still
  // exists at the save's path, and the button must be withheld all the same.
  std::filesystem::create_directories(Storage::PathOf("saves/drive.sav/held"));
  Type("kill");
  Do("wait 4.1");
  EXPECT_FALSE(IsOffered("LoadGame"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("could not be deleted")));
  std::filesystem::remove_all(Storage::PathOf("saves/drive.sav"));
}

TEST_F(ScreensTest, ADamagedSaveLeavesTheScreenUp) {
  StartGame();
  // Written after the start, so the damage is met only when LoadGame is tapped, first from the
  // pause menu and then from the death screen.
  Storage::Write("saves/drive.sav", "damaged");
  Do("key Escape");
  Tap({"LoadGame"});
  EXPECT_FALSE(IsOffered("LoadGame"));
  Tap({"Resume"});
  Type("kill");
  Do("wait 4.1");
  Tap({"LoadGame"});
  EXPECT_FALSE(Sight("DeathMSG").is_null());
  errors.Take();
}

TEST_F(ScreensTest, AchievementsAreRecordedOnceAndPaged) {
  StartGame();
  // An id without a row in the list is recorded too, while a repeated one is recorded once.
  for (const std::string_view id : {"no row", "012", "012"}) GrantAchievement(id);
  Do("wait 1");
  EXPECT_THAT(Achievements::instance->achievementsAcquired, ElementsAre("no row", "012"));
  EXPECT_EQ(TextOf("AchievementName"), "Unfinished Work");
  Do("key Escape");
  // The notice must go away even though the game is paused.
  Do("wait 4");
  EXPECT_TRUE(Sight("AchievementName").is_null());

  // A page holds nine tiles, so ten rows make two pages with one tile on the second.
  Achievements::instance->achievementsList.resize(10);
  Tap({"OpenAchievements"});
  const auto icon = [](std::string_view tile) {
    return FindObject(tile)->Find("AchIMG")->GetComponent<Image>()->texture.Name();
  };
  EXPECT_EQ(icon("Achievement_012"), "achievements/012");
  EXPECT_EQ(icon("Achievement_008"), "achievements/locked");
  EXPECT_FALSE(IsOffered("PrevPage"));
  Tap({"NextPage"});
  EXPECT_EQ(TextOf("PageNumber"), "Page 2/2");
  EXPECT_EQ(FindObject("Tiles")->Children().size(), 1);
  EXPECT_FALSE(IsOffered("NextPage"));
}

TEST_F(ScreensTest, AGameHasOneEndingAndItsCreditsLeadToTheMenu) {
  StartGame("keter");
  // The death screen would be due in four seconds. The ending has to take its place, which the
  // checks after 4.8 seconds confirm.
  Type("kill");
  Type("ending B2");
  EXPECT_THAT(Type("ending a2"), ElementsAre("The game has ended already."));
  EXPECT_EQ(Do("state")["ending"], 3);
  // These two make up the 2 of 2/36 in the statistics.
  EXPECT_THAT(Achievements::instance->achievementsAcquired, ElementsAre("055", "keter"));
  Do("wait 3.8");
  EXPECT_TRUE(Sight("Statistics").is_null());
  Do("key Escape");
  Do("key Tab");
  Do("wait 1");
  EXPECT_TRUE(Sight("DeathMSG").is_null());
  EXPECT_EQ(TextOf("Statistics"), fmt::format("Rooms found: 1/{}\nItems refined: 0\nAchievements: 2/36",
                                              RoomTemplates::instance->roomsCount));
  Tap({"OpenAchievements", "Back", "Credits"});
  Do("wait 1");
  EXPECT_EQ(SceneName(), "Main");
  Do("tap 100 100");
  EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(ScreensTest, TheMinimalConsoleStopsTimeWhileItIsOpen) {
  Do("scene Empty");
  Do("spawn minimalConsole 0 0 0");
  Do("key F3");
  EXPECT_EQ(Time::Scale(), 0);
  Tap({"Prompt"});
  Do("type spawnitem key1");
  Do("key Return");
  EXPECT_EQ(TextOf("Output"), "\nSpawning: key1");
  Do("key F3");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kessfall
