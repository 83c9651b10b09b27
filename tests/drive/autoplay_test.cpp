#include "support/scenario_test.h"

namespace kessfall {
namespace {

/// A whole game, from a new one to an ending, by a player's own input.
class Autoplay : public ScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(Autoplay, ReachesTheEnding) {
  // Ending 4 lies in wait by a draw, so it may take a few games.
  for (uint32_t game = 1; game <= 20; ++game) {
    Restart({.fps = 30, .randomSeed = game});
    Do("new dorgo");
    Do("console godmode");
    Do("console notarget");
    Do("wait {}", game);
    const int reached = Do("autoplay {}", GetParam())["ending"];
    EXPECT_EQ(Do("state")["ending"], reached);
    if (reached == GetParam()) return;
    ASSERT_EQ(std::pair(GetParam(), reached), std::pair(4, 3));
  }
  FAIL() << "ending 4 was never armed";
}

INSTANTIATE_TEST_SUITE_P(, Autoplay, testing::Range(0, 5));

}  // namespace
}  // namespace kessfall
