/*
 * Hurts the player through Injuries or the health calls and checks how the harm unfolds over game
 * time: wounds turn into blood loss, which forces a crouch and ends in death, while god mode, a
 * vest or the amulet changes that course. Values are written straight into Body(), Gear() and
 * Hub(), and waits or single frames let the game react to them. Death lasts, so in a loop the
 * fatal case comes last or is followed by Restart().
 */
#include "creatures/statue/statue.h"
#include "facility/places.h"
#include "persistence/save_files.h"
#include "platform/storage/storage.h"
#include "player/blink.h"
#include "player/heartbeat.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/motion_blur.h"
#include "support/player_test.h"
#include "support/playground.h"

namespace kessfall {
namespace {

using HealthTest = PlayerTest;
using BlinkTest = PlayerTest;

bool ScreenIsBlack() {
  const Ref<Image> cover = FindObject("BlackScreen")->GetComponent<Image>();
  // Both conditions are needed: a cover that is still fading has an alpha below 1, and a disabled
  // one hides nothing whatever its colour.
  return cover->IsEnabled() && cover->color.a == 1;
}

TEST_F(HealthTest, InjuriesBleedFromOneUpwards) {
  Body().Injuries = 0.99f;
  Do("wait 2");
  EXPECT_EQ(Body().Bloodloss, 0);
  Body().Injuries = 1;
  Do("wait 0.5");
  // Bloodloss was still 0 at the check above, so the whole 1.1 comes from this half second.
  EXPECT_FLOAT_EQ(Body().Bloodloss, 1.1f);
}

TEST_F(HealthTest, BleedingToDeathWarnsOnceAndKeepsTheMessageOfTheWound) {
  Body().ChangeHealth(59.5f, "cut");
  Do("wait 0.5");
  EXPECT_TRUE(Hints("game.health.a1"));
  EXPECT_EQ(Body().Bloodloss, 62);
  EXPECT_TRUE(AnimTest::instance->crouch);
  Do("wait 6");
  // The bleeding goes on, but the warning has left the screen and must not be given again.
  EXPECT_FALSE(Hints("game.health.a1"));
  EXPECT_GT(FindComponent<Heartbeat>()->GetComponent<AudioSource>()->volume, 0.5f);
  EXPECT_TRUE(FindObject("bloodDrop(Clone)"));

  Do("wait 27");
  EXPECT_EQ(Do("state")["dead"], true);
  Body().ChangeHealth(50, "too late");
  // Blood loss did the killing, yet the message is still that of the wound, and a blow after death
  // may not replace it.
  EXPECT_EQ(Body().deathMSG, "cut");
  Do("key Tab");
  EXPECT_FALSE(Inventory::instance->show);
}

TEST_F(HealthTest, GodModeLetsWoundsBleedThePlayerDownButNotOut) {
  Do("console godmode on");
  Body().Injuries = 40;
  Do("wait 30");
  EXPECT_GT(Body().Bloodloss, Health::kCripplingBloodloss);
  EXPECT_LT(Body().Bloodloss, Health::kFatalBloodloss);
  const Vec3 start = PlayerObject().Position();
  Do("move 0 1");
  Do("wait 2");
  EXPECT_GT(Distance(PlayerObject().Position(), start), 0.3f);
  EXPECT_EQ(Do("state")["dead"], false);
}

TEST_F(HealthTest, TheViewWobbleLeavesABlurThatAnItemThePocketOrTheDeathFallHolds) {
  struct Holder {
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*take)();
    float blurAfterAWhile;
  };
  // The blur of the pocket starts at 0.9 and loses 0.03 a second, so after 3.5 seconds 0.795 is
  // left. The fatal entry has to stay last, because nothing revives the player between the rounds.
  const Holder holders[] = {
      {[] { HoldBlur(0.8f); }, 0.8f},
      {[] { PlayerBlur().InPD(); }, 0.9f - 0.03f * 3.5f},
      {[] { Body().ChangeHealth(Health::kLethal, ""); }, MotionBlur::kMostBlur},
  };
  for (const Holder& holder : holders) {
    // Lets go of the blur that the previous round held; otherwise the wobble could not take it
    // over in this one.
    Body().noBlurChange = PlayerBlur().inPD = false;
    Body().Injuries = 3;
    Do("wait 2");
    ASSERT_GT(Body().Bloodloss, 0);
    // Healed in the same moment, so that the wobble that the bleeding brought has to go.
    Body().HealFully();
    holder.take();
    Do("wait 3.5");
    EXPECT_NEAR(PlayerBlur().blurAmount, holder.blurAfterAWhile, 0.01f);
  }
}

TEST_F(HealthTest, OnlyTheHardestDifficultyLosesItsSave) {
  for (const std::string difficulty : {"euclid", "keter"}) {
    Begin(difficulty);
    Storage::Write(SavePath("drive"), "a game");
    Body().ChangeHealthWithoutBlood(Health::kLethal, "");
    // No frame runs after the fatal call, so the save has to be gone as soon as that call returns.
    EXPECT_EQ(Storage::Exists(SavePath("drive")), difficulty == "euclid");
    Storage::Remove(SavePath("drive"));
    Restart();
  }
}

TEST_F(HealthTest, ASingleBulletKillsOnlyAfterAVestWasDropped) {
  const auto survives = [this](Vest vest) {
    Gear().wearingVest = vest;
    for (int shot = 0; shot < 100 && !Body().HasDied(); ++shot) {
      // Healing comes before the shot, so wounds never add up and a death is the work of one
      // bullet. It also leaves the wound of the last shot in place for the check of Injuries after
      // the loop.
      Body().HealFully();
      Body().Shoot(1, false, false, "shot");
      EXPECT_LE(Body().Injuries, 4);
    }
    return !Body().HasDied();
  };
  EXPECT_TRUE(survives(kVest));
  EXPECT_GE(Body().Injuries, 0.1f);
  EXPECT_TRUE(survives(kNoVest));
  EXPECT_EQ(FindComponent<Stamina>()->m, 0);
  EXPECT_FALSE(survives(kVestDropped));
  EXPECT_EQ(Body().deathMSG, "shot");
}

TEST_F(HealthTest, TheCapturedPlayerWakesInThePocketDimension) {
  const Ref<GameObject> pocket = FindObject(places::kPocketDimension);
  Body().TeleportToPD();
  Do("wait 5.2");
  EXPECT_LT(Distance(Body().Position(), pocket->Position() + kUp * 1.6f), 0.01f);
  EXPECT_FALSE(AnimTest::instance->death);
  EXPECT_EQ(FindComponent<Stamina>()->maxStamina, 0);
  Do("key Space");
  Do("wait 1");
  // About 6.2 seconds after the capture the cover is still down, and the blink that Space began
  // must not take it away when it ends.
  EXPECT_TRUE(ScreenIsBlack()) << "a blink must not lift the cover";
  Do("wait 4.5");
  EXPECT_FALSE(ScreenIsBlack());
  EXPECT_TRUE(PlayerBody().IsEnabled());
  EXPECT_TRUE(PlayerBlur().inPD);
}

TEST_F(HealthTest, HeartFailureKillsInFiveSecondsUnlessTheAmuletIsOpen) {
  CellScript& amulet = Give("zrn427");
  Use(amulet);
  Hub().ZRN1025state[5] = 1;
  Do("wait 18");
  EXPECT_EQ(Hub().ZRN1025state[5], 0);

  // The first use opened the amulet and this one closes it, so the same illness now runs its
  // course: alive after 4.4 seconds, dead by 5.1.
  Use(amulet);
  Hub().ZRN1025state[5] = 1;
  Do("wait 4.4");
  EXPECT_FALSE(Body().HasDied());
  Do("wait 0.7");
  EXPECT_TRUE(Body().HasDied());
}

TEST_F(HealthTest, TheAmuletKillsWhoeverLeavesItOpen) {
  Use(Give("zrn500death"));
  Do("wait 2");
  // Two seconds have passed without moving the timer, so it stands still until the amulet is
  // opened.
  EXPECT_EQ(Gear().timer427, 360);
  Use(Give("zrn427"));
  Do("wait 0.6");
  EXPECT_TRUE(Hints("game.zrn427.a3"));
  // Jumps to the last second before the end, which spares the test the minute from 360 upwards.
  Gear().timer427 = 419;
  Do("wait 1");
  EXPECT_TRUE(Body().HasDied());
}

TEST_F(HealthTest, ANewGameHuntsThePlayerAgain) {
  Do("new another");
  // The flag belongs to the class and not to one player, so a new game has to clear it explicitly.
  EXPECT_FALSE(Health::notarget);
}

TEST_F(BlinkTest, TheMeterRunsDownToABlinkThatLetsTheStatueMove) {
  const auto statue = Place("173", kForward * 41.0f)->GetComponent<ZRN173AI>();
  statue->canMove = true;
  const Ref<Blink> eyes = FindComponent<Blink>();
  // Waits out a blink that is under way, then counts on to the next one. Called at the start of a
  // blink, it gives the time from start to start, at 60 frames a second.
  const auto secondsToNextBlink = [&] {
    int frames = 0;
    for (; eyes->blscreentime; ++frames) driver->Frame();
    for (; !eyes->blscreentime; ++frames) driver->Frame();
    return frames / 60.0;
  };

  eyes->EnableBlackScreenForTime(1);
  EXPECT_FALSE(statue->MOVE);
  secondsToNextBlink();
  EXPECT_TRUE(statue->MOVE);
  EXPECT_TRUE(ScreenIsBlack());
  EXPECT_NEAR(secondsToNextBlink(), 13.65, 0.05);

  eyes->BlinkEffect = 0;
  eyes->BlinkEffectTimer = 90;
  // This result is dropped, because the meter had begun to run down before the effect was set. The
  // next call measures a whole round under the effect: 1.25 seconds instead of 13.65.
  secondsToNextBlink();
  EXPECT_NEAR(secondsToNextBlink(), 1.25, 0.1);
  Do("wait 4");
  EXPECT_EQ(eyes->BlinkEffect, 1);
}

}  // namespace
}  // namespace kessfall
