/*
 * Drives the player's controls on a small playground, without the commands that the other player
 * tests use. Input events are posted straight into the live input and followed by a frame, and
 * positions, the camera and the stamina meter are then measured after exact times. The fixture
 * builds the player once per test and keeps references to its parts, and the camera tests at the
 * end share it. Moving lasts until another MoveEvent changes it, and the crouch and sprint keys
 * switch on one press and off on another.
 */
#include "creatures/statue/statue.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/atmosphere.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "player/first_person_controller.h"
#include "player/footsteps.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/forced_look.h"
#include "player/view/motion_blur.h"
#include "player/view/player_fog.h"
#include "player/view/screen_shake.h"
#include "player/view/view_wobble.h"
#include "support/blockout.h"
#include "support/engine_test.h"
#include "support/playground.h"

namespace kessfall {
namespace {

class MovementTest : public EngineTest {
 protected:
  // The members below are already initialised when this body runs, so the wait passes with the
  // playground in place.
  MovementTest() { Wait(3.1); }

  void Feed(const InputEvent& event) {
    Input::Live().Post(event);
    Frames(1);
  }

  void Press(Key key) {
    // The key goes down and up in separate frames, so the game sees it held for a frame. A press
    // therefore takes two frames of game time.
    Feed(KeyEvent{key, true});
    Feed(KeyEvent{key, false});
  }

  /// Over the next second.
  float Speed() {
    const Vec3 from = player->Position();
    Wait(1);
    // This is the straight line between two points, so it equals the speed only if the player does
    // not turn, swing or hit something on the way.
    return Distance(from, player->Position());
  }

  int LitCells() const {
    return static_cast<int>(
        std::ranges::count_if(stamina.GetComponentInChildren<MeterCells>()->GetComponentsInChildren<Image>(),
                              [](const Ref<Image>& cell) { return cell->IsEnabled(); }));
  }

  // Must stay above the two references, since members are initialised in this order and both look
  // for objects that the playground creates.
  Ref<GameObject> player = SetUpPlayground();
  Camera& camera = *player->GetComponentInChildren<Camera>();
  Stamina& stamina = *FindComponent<Stamina>();
};

TEST_F(MovementTest, WalksCrouchesAndLimps) {
  Feed(MoveEvent{{0, 1}});
  EXPECT_NEAR(Speed(), 3, 0.02);

  Press(Key::kLeftControl);
  Wait(2);
  EXPECT_NEAR(Speed(), 1.5, 0.02);
  EXPECT_NEAR(camera.Owner().LocalPosition().y, 0.3, 0.01);

  Health::instance->Bloodloss = 60;
  // The player is crouching already, so this press asks to stand up, which a blood loss of 60
  // refuses. At 55 the same press succeeds, but leaves a limp.
  Press(Key::kLeftControl);
  EXPECT_TRUE(AnimTest::instance->crouch);
  Health::instance->Bloodloss = 55;
  Press(Key::kLeftControl);
  Wait(1);
  float slowest = kInfinity, fastest = 0;
  for (int frame = 0; frame < 2 * fps; ++frame) {
    Frames(1);
    // Read frame by frame because a limp swings between nearly standing still and a full step,
    // which a distance over a whole second would average out.
    const float speed = player->GetComponent<FirstPersonController>()->m_WalkSpeed;
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
  }
  EXPECT_NEAR(slowest, 0.23, 0.02);
  EXPECT_NEAR(fastest, 3.17, 0.02);
}

TEST_F(MovementTest, SprintsUntilExhaustedAndRecovers) {
  Press(Key::kLeftShift);
  Wait(2);
  EXPECT_EQ(LitCells(), 20) << "standing costs nothing";

  Feed(MoveEvent{{0, 1}});
  EXPECT_NEAR(Speed(), 7, 0.05);
  Wait(1.5);
  // Half of the 20 cells are gone after 2.5 seconds of running, so a full meter lasts about 5. The
  // 2.9 seconds below lead past that point and end the run without a key.
  EXPECT_EQ(LitCells(), 10);
  EXPECT_GT(camera.fieldOfView, 63);
  Wait(2.9);
  EXPECT_FALSE(stamina.run);
  EXPECT_LE(stamina.m, -4);
  EXPECT_TRUE(stamina.GetComponent<AudioSource>()->IsPlaying());

  // Asks to run again while exhausted, which must not work: the speed below is still that of
  // walking.
  Press(Key::kLeftShift);
  Wait(1.5);
  EXPECT_EQ(LitCells(), 0);
  EXPECT_NEAR(Speed(), 3, 0.02);
  Wait(10);
  EXPECT_EQ(LitCells(), 20);
  EXPECT_EQ(camera.fieldOfView, 60);
}

TEST_F(MovementTest, AnEmptiedOrCappedMeterFillsAgainWithoutGaps) {
  stamina.ChangeMaxStamina(0);
  Wait(2);
  EXPECT_EQ(LitCells(), 0);
  stamina.ChangeMaxStamina(19);
  Wait(2);
  EXPECT_EQ(LitCells(), 5);
  stamina.ChangeCurrentStamina(0);
  // No frame runs between the change and this count, so the meter has to redraw at once.
  EXPECT_EQ(LitCells(), 0);
  Wait(10);
  // A full meter lights all 20 cells although the maximum is still 19.
  EXPECT_EQ(LitCells(), 20);
}

TEST_F(MovementTest, TheViewIsClampedDrawnToATargetAndThenFreeAgain) {
  // A unit of look turns the view by two degrees: 45 gives 90, while 70 would give 140 and is
  // stopped at straight down.
  Feed(LookEvent{{45, -70}});
  EXPECT_NEAR(player->EulerAngles().y, 90, 0.01);
  EXPECT_NEAR(camera.Owner().Forward().y, -1, 1e-4);

  const Ref<GameObject> target = Spawn("Target", "{position: [-5, 4.5, 0]}");
  camera.GetComponent<LookAtSomePoint>()->toLook = target;
  Wait(3);
  EXPECT_LT(Angle(camera.Owner().Forward(), target->Position() - camera.Position()), 1.5);

  camera.GetComponent<LookAtSomePoint>()->toLook = nullptr;
  Frames(1);
  // The freed view keeps its heading towards the target, along -x, but is level again although the
  // target hangs higher.
  EXPECT_LT(Angle(camera.Owner().Forward(), -kRight), 0.5);
}

TEST_F(MovementTest, TheCursorIsFreeDuringAPauseAndLockedAfterIt) {
  EXPECT_TRUE(Input::CursorLocked());
  for (const bool resumeByKey : {false, true}) {
    Feed(KeyEvent{Key::kEscape, true});
    Time::SetScale(0);
    Feed(KeyEvent{Key::kEscape, false});
    Frames(1);
    EXPECT_FALSE(Input::CursorLocked());
    if (resumeByKey) Feed(KeyEvent{Key::kEscape, true});
    Time::SetScale(1);
    Frames(5);
    // The key that ended the pause is let go only after time runs again, and that release must not
    // free the cursor a second time.
    if (resumeByKey) Feed(KeyEvent{Key::kEscape, false});
    EXPECT_TRUE(Input::CursorLocked());
  }
}

TEST_F(MovementTest, TheDeadFallAndStayWhereTheyAre) {
  Health::instance->ChangeHealth(100, "gone");
  Feed(MoveEvent{{0, 1}});
  EXPECT_EQ(Speed(), 0);
  // The second that Speed() waited was long enough for the fall, so the camera is now close to the
  // floor.
  EXPECT_NEAR(camera.Position().y, 0.42, 0.02);
  EXPECT_GT(std::abs(camera.Owner().Forward().y), 0.9);
}

TEST_F(MovementTest, FlightPassesWallsAndEndsWithAnOrdinaryFall) {
  NoclipController& flight = *player->GetComponent<NoclipController>();
  flight.EnableNoclip();
  Feed(MoveEvent{{1, 0}});
  Wait(1);
  EXPECT_GT(player->Position().x, 15);
  Feed(MoveEvent{{0, 0}});
  player->SetPosition({0, 4, 0});
  // Hangs in the air for five seconds. If falling speed built up meanwhile, the player would drop
  // far below 3.5 within the first tenth of a second after the flight.
  Wait(5);
  flight.DisableNoclip();
  Wait(0.1);
  EXPECT_GT(player->Position().y, 3.5);
  Wait(1);
  EXPECT_NEAR(player->Position().y, 1.45, 0.01);
}

TEST_F(MovementTest, OthersCanSeeTheCrownOverALowWall) {
  // The box is centred at height 1 and is 2.4 high, so its top is at 2.2. That hides the player's
  // middle from an eye at height 2, while the line to the higher point passes over it.
  Spawn("Counter", "{position: [0, 1, 2], BoxCollider: {size: [4, 2.4, 0.5]}}");
  const Vec3 eye(0, 2, 8);
  EXPECT_FALSE(Physics::Raycast(eye, player->Position() - eye)->HasTag("Player"));
  EXPECT_TRUE(Physics::Raycast(eye, FindWithTag("SecondPlayerPoint")->Position() - eye)->HasTag("SecondPlayerPoint"));
}

TEST_F(MovementTest, FootstepsSoundLikeTheFloor) {
  const std::pair<const char*, const char*> floors[] = {
      {"light_floor", "SFX/Step/Step1"},       {"heavy_floor_metal", "SFX/Step/StepMetal1"},
      {"pocket_floor", "SFX/Step/StepPD1"},    {"grating", "SFX/Step/StepMetal1"},
      {"forest_path", "SFX/Step/StepForest1"},
  };
  MeshCollider& mat = *CreateObject("Mat")->AddComponent<MeshCollider>();
  for (const auto& [material, clip] : floors) {
    mat.SetMesh(Blockout().Block({-9, 0, -9}, {9, 0.02f, 9}, material).AddAs(material));
    // Turns back once the player is beyond z = 1. A round covers less than 3 units, so the walk
    // stays on a mat that reaches 9 units each way.
    Feed(MoveEvent{{0, player->Position().z > 1 ? -1 : 1}});
    Wait(0.9);
    EXPECT_EQ(FindComponent<FootSteps>()->ClipsForFloor().front().Name(), clip);
  }
}

using CameraEffectsTest = MovementTest;

TEST_F(CameraEffectsTest, ShakesAddUpOnTopOfTheLookAndDieAway) {
  Feed(LookEvent{{0, 20}});
  const Vec3 aim = camera.Owner().Forward();
  ScreenShake& shake = *camera.GetComponent<ScreenShake>();
  shake.ShakeCamera(2, 0.05f);
  shake.ShakeCamera(2, 0.05f);
  Wait(0.3);
  // The shake moves CurrentView() and leaves the camera object alone, so the aim taken earlier is
  // still the one to compare with.
  EXPECT_THAT(Angle(camera.CurrentView().Forward(), aim), testing::AllOf(testing::Gt(0.03), testing::Lt(4)));
  Wait(1.8);
  EXPECT_TRUE(shake.isRunning);
  Wait(0.3);
  // Two shakes of 2 seconds are over after 2.4, so they ran side by side; one after the other they
  // would have taken 4.
  EXPECT_FALSE(shake.isRunning);
  EXPECT_LT(Distance(camera.CurrentView().Forward(), aim), 1e-5);
}

TEST_F(CameraEffectsTest, BlurComesWithTheStatueAndWearsOffAfterThePocket) {
  const auto statue = CreateObject("Statue")->AddComponent<ZRN173AI>();
  // Switched off, the statue stays where it is put, while the view still reacts to its distance.
  statue->SetEnabled(false);
  statue->Owner().SetPosition(player->Position() + kForward * 2.0f);
  player->GetComponent<Zoom>()->zrn173 = statue;
  Frames(2);
  EXPECT_NEAR(camera.effects.blur, 0.5, 0.01);
  EXPECT_NE(camera.fieldOfView, 60);
  statue->captured = true;
  Frames(2);
  EXPECT_EQ(camera.effects.blur, 0);
  EXPECT_EQ(camera.fieldOfView, 60);

  Health::instance->noBlurChange = true;
  camera.GetComponent<MotionBlur>()->InPD();
  Wait(15);
  // From 0.9 the blur loses 0.03 a second: 0.45 after 15 seconds and nothing after 30, when the
  // hold on the blur has to be released too.
  EXPECT_NEAR(camera.effects.blur, 0.45, 0.01);
  Wait(15.1);
  EXPECT_FALSE(Health::instance->noBlurChange);
}

TEST_F(CameraEffectsTest, FogReturnsWhenTheLastReasonGoes) {
  // The same reason is added twice but taken away once, so reasons must count by name and not by
  // the number of calls.
  for (const char* reason : {"nvgoggles", "nvgoggles", "IntroSeq"}) PlayerFog::Add(reason);
  PlayerFog::Remove("nvgoggles");
  EXPECT_FALSE(Atmosphere::Current().fog);
  PlayerFog::Remove("IntroSeq");
  EXPECT_TRUE(Atmosphere::Current().fog);
}

}  // namespace
}  // namespace kessfall
