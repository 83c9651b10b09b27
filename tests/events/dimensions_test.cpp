/*
 * Sends the player into the pocket dimension and the mask's dimension and checks both the stay and
 * the return. Each trip changes shared state, such as the current room name, the right to save,
 * the fog, the camera and the stamina limit, and the tests check that leaving or loading a save
 * puts it back. FallIn has to come before PlaceOf, which dereferences the dimension it looks up.
 * StepTo then moves the player from part to part without walking.
 */
#include <map>

#include "creatures/zrn106.h"
#include "creatures/zrn1499.h"
#include "events/dimensions/pocket_doorways.h"
#include "events/gates/surface.h"
#include "facility/places.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/forced_look.h"
#include "player/view/motion_blur.h"
#include "player/view/screen_shake.h"
#include "shell/texts/game_language.h"
#include "support/player_test.h"

namespace kessfall {
namespace {

class DimensionsTest : public PlayerTest {
 protected:
  static Vec3 PlaceOf(std::string_view part) { return FindObject(places::kPocketDimension)->Find(part)->Position(); }
  static bool CanSave() { return FindComponent<SaveLoad>()->canSave; }
  static Camera& Eyes() { return *PlayerObject().GetComponentInChildren<Camera>(); }

  void FallIn() {
    Body().TeleportToPDNoAnim("");
    // Long enough for the fall to finish, so that the dimension exists when the caller goes on.
    Do("wait 5.6");
  }
  void StepTo(const Vec3& position) {
    PlayerObject().SetPosition(position);
    // Gives the triggers at the new position time to act before anything is checked.
    Do("wait 0.1");
  }
};

TEST_F(DimensionsTest, EveryDoorwayIsDealtADestinationAndKeepsIt) {
  FallIn();
  EXPECT_EQ(Hub().roomName, places::kPocketDimension);
  EXPECT_FALSE(CanSave());

  std::map<std::string, int> dealt;
  for (const Ref<PocketDimensionTrigger>& doorway : FindComponents<PocketDimensionTrigger>()) {
    if (!doorway->Name().starts_with("Doorway")) continue;
    // Counts doorways by where they stand and where they lead: one under Well whose point lies
    // under Fork adds to "Well Fork". Only the totals are compared, so it doesn't matter which
    // doorway got which destination.
    ++dealt[doorway->Owner().Parent()->Name() + " " + (doorway->exit ? "out" : doorway->point->Parent()->Name())];
    // Going through twice shows that the destination stays the same. Exits are left out, since
    // stepping into one would leave the dimension.
    for (int pass = 0; pass < 2 && !doorway->exit; ++pass) {
      StepTo(doorway->Position());
      EXPECT_LT(Distance(Body().Position(), doorway->point->Position()), 0.5f);
    }
  }
  const std::map<std::string, int> expected = {{"Well out", 3},  {"Well Well", 1},  {"Well Fork", 2},
                                               {"Well Mill", 1}, {"Well Chasm", 1}, {"Well Trench", 1},
                                               {"Fork Well", 1}, {"Fork Mill", 1},  {"Fork Gallery", 1}};
  EXPECT_EQ(dealt, expected);
}

TEST_F(DimensionsTest, ThePlaneHurtsOnlyInTheOpenAndTheExitUndoesEverything) {
  const std::string home = Hub().roomName;
  FallIn();
  StepTo(PlaceOf("Trench/Arrival"));
  EXPECT_FALSE(Atmosphere::Current().fog);
  EXPECT_EQ(Eyes().farClip, 100);

  StepTo(PlaceOf("Trench") + kUp * 1.5f);
  Do("wait 10.5");
  // The plane has to be close by now; otherwise the lack of injury would prove only that it was
  // far away, not that this spot shelters the player.
  ASSERT_LT(std::abs(PlaceOf("Trench/Sweep/Plane").x - Body().Position().x), 20);
  EXPECT_FALSE(FindComponent<LookAtSomePoint>()->toLook);
  const float sheltered = Body().Injuries;
  EXPECT_LT(sheltered, 0.1f);
  StepTo(PlaceOf("Trench/Arrival"));
  Do("wait 0.5");
  EXPECT_TRUE(FindComponent<LookAtSomePoint>()->toLook);
  // Half a second in the open must add more than 0.2 to the injuries carried over from the
  // shelter.
  EXPECT_GT(Body().Injuries, sheltered + 0.2f);

  StepTo(PlaceOf("Trench/WayOut"));
  Do("wait 0.3");
  EXPECT_EQ(Hub().roomName, home) << "the only room found so far";
  EXPECT_TRUE(CanSave());
  EXPECT_TRUE(Atmosphere::Current().fog);
  EXPECT_EQ(Eyes().farClip, 22.5f);
  EXPECT_EQ(Eyes().clearColor, kBlack);
  EXPECT_FALSE(FindComponent<LookAtSomePoint>()->toLook);
  EXPECT_FALSE(FindComponent<ScreenShake>()->shakeWithOutTime);
  EXPECT_EQ(AnimTest::instance->addRotAngle, 0);
  EXPECT_FALSE(PlayerBlur().inPD);
  EXPECT_EQ(FindComponent<Stamina>()->maxStamina, MeterCells::kLast);
  // Counts the entries instead of looking for one, so an achievement given twice fails as well.
  EXPECT_EQ(std::ranges::count(FindComponent<Achievements>()->achievementsAcquired, "pd"), 1);
}

TEST_F(DimensionsTest, TheImageRoomBleedsAndTheChasmAndTheMillKill) {
  FallIn();
  StepTo(PlaceOf("Gallery/Arrival"));
  Do("wait 2");
  // About 0.4 of blood is lost each second, so two seconds give 0.8; the tolerance takes in the
  // short wait inside StepTo.
  EXPECT_NEAR(Body().Bloodloss, 0.8f, 0.1f);

  StepTo(PlaceOf("Chasm") + Vec3{5, 1.5f, -8});
  Do("wait 2");
  EXPECT_EQ(Body().deathMSG, Localized("game.room2pd.death2"));

  // The chasm has killed the player, who must be alive again for the mill to leave its own death
  // message.
  Body().Revive();
  StepTo(PlaceOf("Mill") + Vec3{0, 1.5f, -4.6f});
  Do("wait 3");
  EXPECT_EQ(Body().deathMSG, Localized("game.room2pd.death1"));
}

TEST_F(DimensionsTest, TheMaskLeadsAwayFromAChaseAndBackToTheSameSpot) {
  const CellScript& mask = Give("zrn1499");
  // The mask must restore the view as well as the spot. The player leaves facing 70, turns to 200
  // on the other side and has to face 70 again on return.
  Do("look 70 0");
  const Vec3 spot = Body().Position();
  const std::string home = Hub().roomName;
  FindComponent<ZRN106AI>()->Summon();
  Do("wait 1.1");
  ASSERT_TRUE(FindComponent<ZRN106AI>()->gotoplayer);

  Use(mask);
  Do("look 200 0");
  Do("wait 3");
  EXPECT_EQ(Hub().roomName, places::kMaskDimension);
  EXPECT_NEAR(Body().Position().y, 1.5f, 0.2f) << "standing on the plain";
  EXPECT_FALSE(CanSave());
  EXPECT_FALSE(FindComponent<ZRN106AI>()->gotoplayer);
  EXPECT_TRUE(FindComponent<ZRN14991>());
  EXPECT_EQ(Eyes().farClip, 100);

  Use(mask);
  Do("wait 0.3");
  EXPECT_LT(Distance(Body().Position(), spot), 0.1f);
  EXPECT_NEAR(PlayerObject().LocalEulerAngles().y, 70, 1);
  EXPECT_EQ(Hub().roomName, home);
  EXPECT_TRUE(CanSave());
  EXPECT_FALSE(FindComponent<ZRN14991>());
  EXPECT_EQ(Eyes().farClip, 22.5f);
  EXPECT_EQ(Eyes().background, Background::kColor);

  ShowSky();
  // Under the open sky the view distance is not the indoor 22.5, so it is noted before the trip
  // and compared with itself afterwards.
  const float daylightSight = Eyes().farClip;
  Use(mask);
  Do("wait 0.3");
  Use(mask);
  EXPECT_EQ(Eyes().farClip, daylightSight) << "a gate's yard must not be cut short";
  EXPECT_EQ(Eyes().background, Background::kSky);
}

// The mask leads back to the place it was used in, and that place's limits return with it: no
// saving and no stamina.
TEST_F(DimensionsTest, TheMaskIsNoWayOutOfThePocketDimension) {
  const CellScript& mask = Give("zrn1499");
  FallIn();
  Do("wait 0.6");
  Use(mask);
  Do("wait 0.3");
  ASSERT_EQ(Hub().roomName, places::kMaskDimension);
  Use(mask);
  Do("wait 0.3");
  EXPECT_EQ(Hub().roomName, places::kPocketDimension);
  EXPECT_FALSE(CanSave());
  EXPECT_EQ(FindComponent<Stamina>()->maxStamina, 0);
}

TEST_F(DimensionsTest, ARestoreLeavesNothingOfEitherPlaceBehind) {
  const Ref<SaveLoad> saves = FindComponent<SaveLoad>();
  ASSERT_TRUE(saves->Save());
  // A failed assertion in here ends only this lambda, and the test itself goes on. The same save
  // is loaded once from each dimension.
  const auto expectRestored = [&] {
    ASSERT_TRUE(saves->Load());
    driver->WaitUntil([&] { return !saves->IsLoading(); }, 10, "the end of the load");
    Do("wait 0.5");
    // Sweep is a part of the trench, so finding it would mean that the pocket dimension is still
    // there.
    EXPECT_FALSE(FindObject("Sweep"));
    EXPECT_EQ(Hub().roomName, "start");
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(Atmosphere::Current().fog);
    EXPECT_EQ(Atmosphere::Current().fogColor, kBlack);
    EXPECT_LE(Eyes().farClip, 22.5f);
    EXPECT_EQ(Eyes().background, Background::kColor);
    EXPECT_FALSE(FindComponent<ZRN14991>());
  };
  FallIn();
  StepTo(PlaceOf("Trench/Arrival"));
  expectRestored();
  Use(Give("zrn1499"));
  ASSERT_EQ(Hub().roomName, places::kMaskDimension);
  expectRestored();
}

}  // namespace
}  // namespace kessfall
