/*
 * Infects the player in the chamber of 008 and follows the infection to its end. The level is a
 * field of the chamber's script, which the tests read and also set directly, to skip the long
 * climb to a later stage. It goes on rising while the chamber itself is inactive, so lookups
 * include inactive objects.
 */
#include "creatures/statue/statue.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/heavy/infection_chamber.h"
#include "facility/places.h"
#include "persistence/save_load.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

class Infection : public FittedTest {
 protected:
  static ZRN008& Chamber() { return *FindComponent<ZRN008>(Inactive::kInclude); }
  void EnterHall() { Enter("008", {0, 0, 0.9}); }
  void CloseEyes() {
    Do("key Space");
    // Long enough for the eyes to close and for the statue to use the moment.
    Do("wait 0.4");
  }
};

TEST_F(Infection, ABlinkByTheOpenCanisterBringsTheStatueThroughThePane) {
  EnterHall();
  // Measured in the room's own space, where the pane is a single x value: the statue starts above
  // it and must end below it.
  const auto statueX = [&] { return room->InverseTransformPoint(FindComponent<ZRN173AI>()->Position()).x; };
  const float paneX = room->Find("Window")->LocalPosition().x;
  EXPECT_GT(statueX(), paneX);
  EXPECT_EQ(Chamber().infection, 0);
  CloseEyes();
  EXPECT_LT(statueX(), paneX);
  EXPECT_GT(Chamber().infection, 0);
  EXPECT_TRUE(Hints("game.zrn008.a4"));
}

TEST_F(Infection, ASealedSuitKeepsItOut) {
  Gear().s1 = 3;
  EnterHall();
  CloseEyes();
  EXPECT_TRUE(Chamber().zrn173Teleported2);
  EXPECT_EQ(Chamber().infection, 0);
}

TEST_F(Infection, WoundsLetItInUntilTheCanisterIsShutAndNeverLowerIt) {
  // Leaves the hall, sets the level and a bleeding wound, and enters again. An open canister lifts
  // 0 to at least 1 but must not pull 30 down; with the canister shut, 0 stays 0.
  const auto comeBackWith = [&](float infection) {
    Enter("008", {0, 0, -8.2});
    Chamber().infection = infection;
    Body().Bloodloss = 5;
    EnterHall();
    return Chamber().infection;
  };
  EXPECT_GE(comeBackWith(0), 1);
  EXPECT_GE(comeBackWith(30), 30);
  AimAndTap(*Chamber().zrn008lever);
  ASSERT_TRUE(Chamber().closed);
  EXPECT_EQ(comeBackWith(0), 0);
}

TEST_F(Infection, RunsItsCourseFarFromTheChamberAndEndsInTheWard) {
  // Makes sure that the room is switched off, since the point is that the infection runs without
  // it.
  ASSERT_FALSE(Chamber().Owner().IsActive());
  Chamber().infection = 79.5;
  Do("wait 2");
  EXPECT_TRUE(Hints("game.zrn008.a3"));
  Chamber().infection = 91.25;
  Do("wait 6");
  EXPECT_EQ(Hub().roomName, "room008");
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  Do("wait 9.5");
  EXPECT_TRUE(Body().HasDied());
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn008.death4"));
}

TEST_F(Infection, GivesBackAPlayerWhoCannotDie) {
  const Vec3 before = PlayerObject().Position();
  Body().godmode = true;
  Chamber().infection = 91.25;
  Do("wait 16");
  // The scene takes the player to the ward, so someone who survives it must be put back where they
  // were, with control and saving restored.
  EXPECT_LT(Distance(PlayerObject().Position(), before), 0.5);
  EXPECT_TRUE(PlayerBody().IsEnabled());
  EXPECT_TRUE(FindComponent<SaveLoad>()->canSave);
}

TEST_F(Infection, SparesThePlayerInTheForestAndKillsThemAtAGate) {
  // The forest comes first because the gate kills. In both places the player must stay put instead
  // of being taken to the ward.
  for (const auto& [place, dies] : {std::pair(places::kForest, false), std::pair(places::kGateA, true)}) {
    Hub().roomName = place;
    Chamber().infection = 91.25;
    Do("wait 3");
    EXPECT_EQ(Hub().roomName, place);
    EXPECT_EQ(Body().HasDied(), dies);
  }
}

}  // namespace
}  // namespace kessfall
