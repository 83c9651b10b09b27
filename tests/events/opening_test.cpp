/*
 * Plays the opening from the cell to the outbreak, once as an obedient player and then once for
 * each way of disobeying or leaving it. The constructor restarts the driver and begins a game with
 * the intro, so a test finds the player in the cell with `subject` ready to act out the obedient
 * steps. Those steps build on each other: cell, escort, briefing, chamber. A test follows them up
 * to the point where its player does something else. Positions given to `subject` or `set` are in
 * the coordinates of the opening's set, which lies apart from the facility.
 */
#include "drive/way/obedient_subject.h"
#include "events/opening/chamber_scene.h"
#include "events/opening/wake_up.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "persistence/save_load.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/texts/game_language.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

class OpeningTest : public ScenarioTest {
 protected:
  OpeningTest() {
    drive::DriverOptions options;
    options.fps = 20;
    // The restart comes first, because `subject` is tied to the driver that exists when it is
    // made.
    Restart(options);
    subject.emplace(*driver);
    Do("new NO safe intro");
    Do("wait 0.1");
    set = FindComponent<WakeUp>()->Owner();
  }

  drive::Json Field(std::string_view component, const char* name) {
    return Do("inspect {}", component)["components"][0]["fields"][name];
  }

  void WaitUntil(float seconds, const std::function<bool()>& condition) {
    driver->WaitUntil(condition, seconds, "the next beat");
  }

  static bool IsDead() { return Health::instance->IsDead(); }

  void ReachHall() {
    subject->LeaveCell();
    subject->FollowEscort();
    subject->TakeBriefing();
  }

  void WaitForMark(float mark) {
    // The timer runs down, so a lower mark is a later moment: 27 comes before 10.5, and 10.5
    // before 5.
    WaitUntil(40, [&] { return Field("ZRN173Event", "timerpolomki") <= mark; });
  }

  // Optional because it can be made only once the constructor has restarted the driver.
  std::optional<drive::ObedientSubject> subject;
  Ref<GameObject> set;
};

TEST_F(OpeningTest, AnObedientPlayerComesThroughToTheOutbreak) {
  Do("move 0 1");
  Do("wait 3");
  Do("move 0 0");
  // Three seconds of walking must not move the player while he is still waking up.
  EXPECT_EQ(PlayerObject().Position(), FindComponent<WakeUp>()->spawnPoint->Position());
  EXPECT_FALSE(Atmosphere::Current().fog);

  ReachHall();
  subject->EnterChamber();
  WaitForMark(5);
  EXPECT_TRUE(FindObject("FirstBody") && FindObject("SecondBody"));
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  // Taken relative to the set, since the player is about to be moved into the real start room. The
  // same spot and gaze relative to that room mean that the change of place cannot be noticed.
  const Vec3 spot = set->InverseTransformPoint(PlayerObject().Position());
  const Vec3 gaze = PlayerObject().Forward();

  Do("wait 6");
  const Ref<GameObject> room = FindWithTag(tags::kStartRoom);
  // The Ref turns false once the set has been destroyed.
  EXPECT_FALSE(set);
  EXPECT_LT(Distance(room->InverseTransformPoint(PlayerObject().Position()), spot), 0.1f);
  EXPECT_LT(Angle(room->InverseTransformDirection(PlayerObject().Forward()), gaze), 5);
  EXPECT_TRUE(room->Find("Siren")->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_EQ(Health::instance->Bloodloss, 0);
  EXPECT_EQ(Do("state")["inventory"], drive::Json::array({"doc173"}));
  EXPECT_FALSE(RoomTemplates::instance->intro);
  EXPECT_TRUE(FindComponent<SaveLoad>()->canSave);
  EXPECT_TRUE(Atmosphere::Current().fog);
  EXPECT_EQ(Camera::Main()->farClip, 22.5f);
  // Walking out shows that the player has control again and that the way is open.
  drive::Walker(*driver).WalkTo(room->TransformPoint({0, 0, -13}));

  Do("save");
  Do("load drive");
  EXPECT_EQ(Do("state")["inventory"], drive::Json::array({"doc173"}));
}

TEST_F(OpeningTest, LoadingAnotherGameLeavesNothingOfIt) {
  Do("new NO");
  ASSERT_TRUE(FindComponent<SaveLoad>()->SaveGame("earlier"));
  Do("new NO safe intro");
  // Long enough to be in the middle of the opening, with the cell already shut, when the other
  // game is loaded.
  Do("wait 70");
  ASSERT_TRUE(FindComponent<SaveLoad>()->LoadGame("earlier", false));
  Do("wait 8");
  EXPECT_FALSE(FindComponent<WakeUp>());
  EXPECT_EQ(Health::instance->Bloodloss, 0);
  EXPECT_TRUE(Atmosphere::Current().fog);
}

TEST_F(OpeningTest, AGameSavedAfterLeavingTheOpeningByConsoleLoadsAgain) {
  // The opening's set is still there, with the briefing in the guard's hand.
  Do("console teleport room2closets");
  Do("wait 3");
  Do("save");
  Do("load drive");
  Do("wait 5");
  EXPECT_EQ(Do("state")["room"], "room2closets");
}

TEST_F(OpeningTest, APlayerWhoStaysInTheCellIsShutInAndGassed) {
  Do("wait 66");
  EXPECT_EQ(Health::instance->Bloodloss, 0);
  Do("wait 2");
  Do("move 0 1");
  // The gas works by the frame: at this frame rate a third as fast as at 60 frames a second, where it kills in 15 s.
  Do("wait 20");
  // By the rate above, death takes about 45 s here: the player is still alive after some 22 s and
  // must be dead before 52 s.
  EXPECT_FALSE(IsDead());
  WaitUntil(30, IsDead);
  EXPECT_EQ(Field("IntroGuard", "needtoexit"), true);
}

TEST_F(OpeningTest, ASentryShootsAPlayerWithoutAnEscort) {
  subject->LeaveCell();
  subject->WalkTo({-48.6f, 0, 57.6f});
  WaitUntil(3, IsDead);
}

TEST_F(OpeningTest, TheFirstGuardWaitsForOneWhoLagsAndShootsOneWhoRunsAhead) {
  subject->LeaveCell();
  Do("wait 20");
  const Vec3 guard = set->InverseTransformPoint(FindObject("Ruzada")->Position());
  EXPECT_NEAR(guard.x, -38, 1.5f);
  EXPECT_EQ(Health::instance->Injuries, 0);

  // Puts the player well ahead of the guard, who had stopped near x = -38 to wait.
  PlayerObject().SetPosition(set->TransformPoint({-28, 1.5f, 56}));
  WaitUntil(10, IsDead);
  EXPECT_EQ(Health::instance->deathMSG, Localized("game.death.introGuard"));
}

TEST_F(OpeningTest, TheSecondGuardShootsAPlayerWhoTurnsBack) {
  subject->LeaveCell();
  subject->FollowEscort();
  Do("wait 5");
  // Turning back this far is still forgiven; it is walking on from here that gets the player shot.
  subject->WalkTo({-13, 0, 21});
  EXPECT_EQ(Health::instance->Injuries, 0);
  Do("move 0 1");
  WaitUntil(10, IsDead);
  EXPECT_EQ(Health::instance->deathMSG, Localized("game.death.introGuard"));
}

TEST_F(OpeningTest, APlayerWhoWillNotGoInIsShutOutAndShot) {
  ReachHall();
  // The door has shut by now, but no gas or shot has come yet.
  Do("wait 28");
  EXPECT_FALSE(FindObject("ChamberDoor")->GetComponent<DoorScript>()->opened);
  EXPECT_EQ(Health::instance->Bloodloss, 0);
  WaitUntil(8, IsDead);
}

TEST_F(OpeningTest, APlayerWhoComesOutAgainIsWarnedTwiceAndShot) {
  ReachHall();
  subject->EnterChamber();
  WaitForMark(27);
  subject->WalkTo({0, 0, 0});
  EXPECT_EQ(Field("ZRN173Event", "warning"), 2);
  // The second warning is up on coming out. The count has to reach 3 with the player still unhurt
  // before the shooting starts.
  WaitUntil(4, [&] { return Field("ZRN173Event", "warning") == 3; });
  EXPECT_EQ(Health::instance->Bloodloss, 0);
  WaitUntil(6, IsDead);
}

TEST_F(OpeningTest, TheStatueTakesAPlayerWhoStepsIntoTheRing) {
  ReachHall();
  subject->EnterChamber();
  subject->WalkTo({0.4f, 0, 5.7f});
  // Just before the statue moves: alive at this mark, dead within the next second.
  WaitForMark(10.5f);
  EXPECT_FALSE(IsDead());
  WaitUntil(1, IsDead);
  // The player dies before the scene gets to its own first victim.
  EXPECT_FALSE(FindObject("FirstBody"));
}

}  // namespace
}  // namespace kessfall
