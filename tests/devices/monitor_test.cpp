/*
 * Watches, switches off and saves at monitors in a real facility, walking and looking as a player
 * would. The coffin's picture harms by time spent staring, the checkpoints' pictures follow the
 * lockdown flags, and the save monitor is judged by the file on disk.
 */
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "devices/monitors/security_monitor.h"
#include "events/heavy/infection_chamber.h"
#include "persistence/save_load.h"
#include "player/view/forced_look.h"
#include "player/view/screen_brightness.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

class MonitorTest : public FittedTest {
 protected:
  void WatchTheCoffin(float seconds) {
    Enter("coffin", {3.6f, 0, -5.2f});
    walker.LookAt(Find<CameraMonitor>().Position());
    Do("wait {}", seconds);
  }

  static bool IsHeld() { return static_cast<bool>(FindComponent<LookAtSomePoint>()->toLook); }
  static float Brightness() { return FindComponent<ScreenBrightness>()->brightness; }

  static bool ShowsClear(std::string_view checkpoint) {
    const Ref<GameObject> room = FindWithTag(checkpoint, Inactive::kInclude);
    room->SetActive(true);
    return room->Find("NorthMonitor/Clear")->IsActiveSelf();
  }
};

TEST_F(MonitorTest, TheCoffinsPictureHoldsAndKillsWhoeverStares) {
  WatchTheCoffin(4);
  EXPECT_FALSE(IsHeld());
  // After 4 seconds nothing holds the viewer, after 23 he is held in near darkness but alive, and
  // by 24.5 he is dead.
  Do("wait 19");
  EXPECT_TRUE(IsHeld());
  EXPECT_LT(Brightness(), 0.3f);
  EXPECT_FALSE(Body().IsDead());
  Do("wait 1.5");
  EXPECT_EQ(Body().deathMSG, Localized("game.monitor.death"));
}

TEST_F(MonitorTest, ItLetsGoOfWhoeverPutsOnTheRingAndIsHarmlessOnceTheFeedIsOff) {
  // Taken before the picture dims anything, so that letting go can be checked to restore exactly
  // this value.
  const float brightness = Brightness();
  WatchTheCoffin(8);
  ASSERT_TRUE(IsHeld());
  Gear().wearing714 = true;
  Do("wait 0.3");
  EXPECT_FALSE(IsHeld());
  EXPECT_EQ(Brightness(), brightness);

  Gear().wearing714 = false;
  AimAndTap(Find<Lever>());
  WatchTheCoffin(1);
  EXPECT_EQ(Find<CameraMonitor>().itemState, 0);
}

TEST_F(MonitorTest, EachCheckpointShowsItsOwnLockDownUntilThatIsLifted) {
  const Ref<ZRN008> found = FindComponent<ZRN008>(Inactive::kInclude);
  // Not every facility has this chamber, and the second checkpoint depends on its `closed`, so one
  // is made where none is found.
  const Ref<ZRN008> chamber = found ? found : CreateObject("Chamber")->AddComponent<ZRN008>();
  EXPECT_FALSE(ShowsClear("checkpoint1") || ShowsClear("checkpoint2"));
  Hub().lczlockdown = false;
  Do("wait 2");
  EXPECT_TRUE(ShowsClear("checkpoint1"));
  EXPECT_FALSE(ShowsClear("checkpoint2"));
  // The lockdown is back on, yet the first checkpoint stays clear: once lifted, its picture does
  // not return.
  chamber->closed = Hub().lczlockdown = true;
  Do("wait 2");
  EXPECT_TRUE(ShowsClear("checkpoint1") && ShowsClear("checkpoint2"));
}

TEST_F(MonitorTest, ASaveMonitorSavesOnlyWhenSavingIsAllowed) {
  Begin("euclid");
  Enter("checkpoint2", {3.6f, 0, -4.2f});
  Tap();
  AllowSaving(false);
  Do("tap SaveButton");
  EXPECT_TRUE(Shows("Can't save now"));
  // The message alone would not prove that nothing was written.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "saves/drive.sav"));
  AllowSaving(true);
  Do("tap SaveButton");
  EXPECT_TRUE(Shows("Saved"));
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "saves/drive.sav"));
}

}  // namespace
}  // namespace kessfall
