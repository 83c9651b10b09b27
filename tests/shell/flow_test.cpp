/*
 * Starts a level with the `new` command, first from launch and then from a level whose time stands
 * still. The second start goes over the first, so its checks also show that seed, difficulty and
 * time scale are not carried over.
 */
#include "facility/level_hub.h"
#include "persistence/save_load.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "shell/difficulty.h"
#include "shell/loading_screen.h"
#include "shell/menu_choices.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using SceneFlow = ScenarioTest;

TEST_F(SceneFlow, StartsAGameFromLaunchAndAnotherFromAPausedLevel) {
  Do("new abc euclid");
  EXPECT_EQ(SceneName(), "Main");
  EXPECT_FALSE(LoadingStatus::IsShown());
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_EQ(RoomTemplates::instance->GeneratorSeed, 346);
  EXPECT_EQ(FindComponent<GM>()->GetDifficuty(), "Euclid");
  EXPECT_EQ(FindComponent<SaveLoad>()->saveName, "drive");
  EXPECT_FALSE(MainMenuPreferences::intro);

  // A stopped clock stands for the pause; the new game has to set it going again.
  Time::SetScale(0);
  Do("new a");
  EXPECT_EQ(RoomTemplates::instance->originalSeed, "a");
  // The command names no difficulty this time, and the earlier Euclid must not stay.
  EXPECT_EQ(FindComponent<GM>()->GetDifficuty(), "Safe");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kessfall
