#include "creatures/zrn106.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/places.h"
#include "facility/room.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/player.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

/// The driver gives a key press two frames and a move one, whatever they last; padded out to this, every input takes
/// the same time at every frame rate.
constexpr double kInputSeconds = 0.1;
constexpr double kLongestBleeding = 120;
constexpr float kSprintStridePerFrameAt30 = 7.0f / 30;
constexpr double kLongestChase = 30;
/// Three frames at 30: the catch is seen a frame late at worst, and the path is planned anew on a clock of its own.
constexpr double kSlackOfAChase = 0.1;
/// A plain corridor: one in ten of them has the tin boy's trap, which this clears.
constexpr int kTrapGone = 1;

/// What one course of input comes to.
struct Outcome {
  Vec3 position;
  int cellsBlinkedAway = 0;  ///< Over a minute.
  double secondsToBleedOut = 0;
};

class FrameRateTest : public ScenarioTest {
 protected:
  Outcome Play(int fps) {
    drive::DriverOptions options;
    options.fps = fps;
    Restart(options);
    Do("new NO");
    Do("console notarget");
    // Play begins a few frames after the loading screen has counted up, one step a frame.
    Do("wait 1");
    Outcome outcome;

    const auto input = [&](std::string_view line, int frames) {
      Do("{}", line);
      Do("wait {}", kInputSeconds - frames / static_cast<double>(fps));
    };
    input("move 0 1", 1);
    Do("wait 1.5");
    input("key LeftShift", 2);
    Do("wait 2");
    input("move 0.7 -0.3", 1);
    Do("wait 1");
    input("move 0 0", 1);
    outcome.position = PlayerObject().Position();

    const Blink& eyes = *FindComponent<Blink>();
    for (int last = eyes.m, step = 0; step < 600; ++step, last = eyes.m) {
      Do("wait 0.1");
      outcome.cellsBlinkedAway += std::max(last - eyes.m, 0);
    }

    Do("console injure 10");
    const double wounded = Time::Now();
    while (!Health::instance->HasDied() && Time::Now() < wounded + kLongestBleeding) Do("wait 0.1");
    outcome.secondsToBleedOut = Time::Now() - wounded;
    return outcome;
  }

  /// How long 106 takes to reach a player who stands still down a corridor from it, one frame at a time.
  double SecondsFor106ToCatch(int fps) {
    drive::DriverOptions options;
    options.fps = fps;
    Restart(options);
    Do("new NO");
    Do("wait 1");
    GameObject* corridor = nullptr;
    for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
      if (room->roomName == "room2" && !corridor) corridor = &room->Owner();
    }
    corridor->GetComponent<LevelObject>()->EventState = kTrapGone;
    corridor->SetActive(true);
    PlayerObject().SetPosition(corridor->TransformPoint({0, 1.5f, -6}));
    ZRN106AI& zrn106 = *FindComponent<ZRN106AI>();
    zrn106.Owner().SetPosition(corridor->TransformPoint({0, 0, 6}));
    zrn106.towalk = 0;
    zrn106.gotoplayer = true;

    const double start = Time::Now();
    while (RoomTemplates::instance->roomName != places::kPocketDimension && Time::Now() < start + kLongestChase) {
      Do("wait {}", 1.0 / fps);
    }
    return Time::Now() - start;
  }
};

TEST_F(FrameRateTest, TheSameInputComesToTheSameAt30And90FramesAsAt60) {
  const Outcome usual = Play(60);
  EXPECT_GT(usual.cellsBlinkedAway, 80);
  EXPECT_LT(usual.secondsToBleedOut, kLongestBleeding);
  for (const int fps : {30, 90}) {
    const Outcome outcome = Play(fps);
    // The controller ramps its speed after each step, so a turn out of a sprint differs by part of a frame's stride.
    EXPECT_LT(Distance(outcome.position, usual.position), kSprintStridePerFrameAt30) << fps;
    // A meter or a wound steps on its own clock, which a level starts at slightly different moments at each rate.
    EXPECT_NEAR(outcome.cellsBlinkedAway, usual.cellsBlinkedAway, 1) << fps;
    EXPECT_NEAR(outcome.secondsToBleedOut, usual.secondsToBleedOut, 0.5 + kInputSeconds) << fps;
  }
}

TEST_F(FrameRateTest, ACreatureCatchesAStandingPlayerAsSoonAt30And90FramesAsAt60) {
  const double usual = SecondsFor106ToCatch(60);
  EXPECT_LT(usual, kLongestChase);
  // It starts 12 away and takes the player within 2.5, so it has walked the corridor; it looks each frame.
  for (const int fps : {30, 90}) EXPECT_NEAR(SecondsFor106ToCatch(fps), usual, kSlackOfAChase) << fps;
}

}  // namespace
}  // namespace kessfall
