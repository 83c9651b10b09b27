#include "drive/way/pilot.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

/// A whole game, from a new one to an ending, by a player's own input.
class Autoplay : public ScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(Autoplay, ReachesTheEnding) {
  // Ending 4 lies in wait by a draw, and only while the statue is still loose, so it may take a few games.
  for (const char* seed :
       {"7z4hs", "ac507za", "NO", "dorgo", "yorgufdn", "HALVO", "B", "CRUNCH", "die", "NIL", "d9341", "0aii"}) {
    Restart();
    Do("new {}", seed);
    Do("console godmode");
    Do("console notarget");
    const int reached = Do("autoplay {}", GetParam())["ending"];
    EXPECT_EQ(Do("state")["ending"], reached);
    if (reached == GetParam()) return;
    ASSERT_EQ(std::pair(GetParam(), reached), std::pair(4, 3));
  }
  FAIL() << "ending 4 was never armed";
}

using WholeGame = ScenarioTest;

TEST_F(WholeGame, IsWonFromTheCellWithASaveAndARestartOnTheWay) {
  const auto protect = [this] {
    Do("console godmode on");
    Do("console notarget on");
  };
  Do("new yorgufdn safe intro");
  protect();
  drive::Pilot(*driver).Accomplish(
      {.what = "reach the tunnels' room",
       .kind = drive::Errand::Kind::kVisit,
       .place = FindWithTag("room2tunnel", Inactive::kInclude)->Find("WayPoint0")->Position()});
  Do("save");
  Restart();
  Do("load drive");
  protect();
  EXPECT_EQ(Do("autoplay 2")["ending"], 2);
}

INSTANTIATE_TEST_SUITE_P(, Autoplay, testing::Range(0, 5));

}  // namespace
}  // namespace kessfall
