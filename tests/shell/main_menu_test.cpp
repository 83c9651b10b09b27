/*
 * Plays through the main menu by taps and typed text, then looks at MainMenuPreferences, the
 * storage and the level that comes of it. What the menu leaves in those preferences is what the
 * next level starts from, so several tests stop there without loading one. The tests of saves
 * write files straight into the `saves` folder and check how the menu lists, refuses, deletes or
 * loads them.
 */
#include "shell/menu/main_menu.h"
#include "facility/level_hub.h"
#include "persistence/save_format.h"
#include "persistence/save_load.h"
#include "platform/audio/audio.h"
#include "platform/os/application.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"
#include "shell/difficulty.h"
#include "shell/loading_screen.h"
#include "shell/menu/menu_choices.h"
#include "support/menu_test.h"

namespace kessfall {
namespace {

using MainMenu = MenuTest;

TEST_F(MainMenu, StartsAGameFromLaunchAndAnotherFromAPausedLevel) {
  Do("new abc euclid");
  EXPECT_EQ(SceneName(), "Main");
  EXPECT_FALSE(LoadingStatus::IsShown());
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_EQ(RoomTemplates::instance->GeneratorSeed, 346);
  EXPECT_EQ(FindComponent<GM>()->GetDifficuty(), "Euclid");
  EXPECT_EQ(FindComponent<SaveLoad>()->saveName, "drive");
  EXPECT_FALSE(MainMenuPreferences::intro);

  // Time is stopped as in a paused level, and the next start has to bring it back to 1.
  Time::SetScale(0);
  Do("new a");
  EXPECT_EQ(RoomTemplates::instance->originalSeed, "a");
  EXPECT_EQ(FindComponent<GM>()->GetDifficuty(), "Safe");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainMenu, MakesATypedNameFitForAFile) {
  // Spaces, dots and slashes are dropped, so "../a/b" becomes "ab". When nothing is left, the name
  // is "unnamed".
  const std::pair<std::string, std::string> cases[] = {{"   ", "unnamed"}, {"my game", "mygame"}, {"../a/b", "ab"}};
  for (const auto& [typed, saved] : cases) {
    // Start leaves the menu, so each name begins with the scene loaded anew.
    Do("scene Menu");
    Tap({"NewGame", "SaveNameField"});
    drive::TypeText(*driver, typed);
    Tap({"Start"});
    EXPECT_EQ(MainMenuPreferences::saveName, saved);
  }
}

TEST_F(MainMenu, OffersAFreshSeedAndLetsTheLevelDrawOneForAnEmptyField) {
  Do("menu");
  Tap({"NewGame"});
  const std::string first = FindComponent<GameStart>()->mapSeed->Text();
  Do("key Escape");
  // The second tap on Keter must not undo the first: the choice still has to be hard, and not
  // easy, further down.
  Tap({"NewGame", "Keter", "Keter", "SeedField"});
  EXPECT_NE(FindComponent<GameStart>()->mapSeed->Text(), first);
  EXPECT_THAT(Sight("DifficultyDescription")["text"].get<std::string>(), testing::StartsWith("One life"));

  // One key press has to empty the whole field.
  Do("key Backspace");
  // An impatient second press must not load the level twice.
  Tap({"Start", "Start"});
  // The empty seed is passed on as it is, and the level draws its own while it loads.
  EXPECT_EQ(MainMenuPreferences::originalSeed, "");
  EXPECT_TRUE(MainMenuPreferences::hard && !MainMenuPreferences::easy);
  Do("wait 2.5");
  EXPECT_THAT(FindComponents<LoadingStatus>(), testing::SizeIs(1));
  EXPECT_NE(RoomTemplates::instance->originalSeed, "");
}

TEST_F(MainMenu, ListsRefusesAndDeletesSaves) {
  Do("menu");
  Tap({"LoadGame"});
  EXPECT_TRUE(drive::IsVisible("NoSaves"));

  Storage::Write("saves/notes.txt", "not a save");
  // Only the last ending is cut for the list of files, but the shown name loses both and reads
  // "a".
  Storage::Write("saves/a.sav.sav", "damaged");
  EXPECT_EQ(driver->Execute("load a.sav.sav")["error"], "This file is damaged.");
  // The text file beside it gets no entry.
  EXPECT_THAT(FindComponent<GameStart>()->loadParent->Children(), testing::SizeIs(1));
  EXPECT_EQ(Sight("SaveName")["text"], "Name: a");
  Tap({"LoadButton"});
  EXPECT_FALSE(FindComponent<GameStart>()->IsLeaving());

  Tap({"DeleteButton"});
  EXPECT_THAT(Storage::List("saves"), testing::ElementsAre("notes.txt"));
  // The notice about having no saves does not appear when the last one is deleted.
  EXPECT_FALSE(drive::IsVisible("SaveName") || drive::IsVisible("NoSaves"));

  Tap({"Back", "Exit"});
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainMenu, OffersOnlySavesOfThisVersion) {
  LevelSaveable level;
  level.SaveTime = "01/01/2020 12:00:00";
  // One version back is enough to be refused.
  level.SaveVersion = kSaveVersion - 1;
  Storage::Write("saves/a.sav", EncodeLevel(level));
  EXPECT_EQ(driver->Execute("load a")["error"], "Saved by another version of the game.");

  level.SaveVersion = kSaveVersion;
  Storage::Write("saves/a.sav", EncodeLevel(level));
  // Leaving the list and opening it again makes it read the changed file.
  Tap({"Back", "LoadGame"});
  // The label that tells of an error shows the time of saving when the file is good.
  EXPECT_EQ(Sight("ErrorText")["text"], level.SaveTime.value());
  Tap({"LoadButton"});
  EXPECT_EQ(MainMenuPreferences::loadSave, "a.sav");
  EXPECT_TRUE(FindComponent<GameStart>()->IsLeaving());
}

}  // namespace
}  // namespace kessfall
