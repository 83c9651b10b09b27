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

}  // namespace
}  // namespace kessfall
