/*
 * Builds navigation over a row of block rooms, then checks path queries and the agents that walk
 * there. The fixture places the rooms and calls Navigation::Build before a test body runs, so a
 * test that adds surfaces has to build again. Agents are warped into place, given a destination
 * and moved by letting simulated time pass; the checks then read where they are.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "support/blockout.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

constexpr float kCell = 20.5f;

/// Four rooms in a row along +x, switched off, and a fifth beside them that no doorway leads to.
class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    Blockout().Room().Block({3, 0, -2}, {7, 1.2f, 2}).AddAs("room");
    Define("room: {active: false, NavSurface: {mesh: room}}");
    // Unturned rooms open on their z sides, so a quarter turn makes the doorways face along x and
    // meet at 10.25, 30.75 and 51.25. The second room is turned by 270 instead, which puts its
    // desk at z 3 to 7, while the others have theirs at z -7 to -3.
    for (const float x : {0.f, 1.f, 2.f, 3.f}) Place("room", {x * kCell, 0, 0}, x == 1 ? 270 : 90);
    Place("room", {0, 0, kCell}, 90);
    Navigation::Build();
  }

  static void Place(const std::string& name, const Vec3& position, float yaw = 0) {
    Instantiate(Content::Get<Template>(name), position, Yaw(yaw));
  }

  NavAgent& AgentAt(const Vec3& position) {
    NavAgent& agent = *Spawn("Agent", "{NavAgent: {}}")->GetComponent<NavAgent>();
    agent.Warp(position);
    return agent;
  }

  const Vec3 farEnd{3 * kCell, 0, 5};
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
  const NavPath path = Navigation::FindPath({0, 1.5f, 5}, farEnd);
  EXPECT_EQ(path.status, PathStatus::kComplete);
  // The ends are 61.5 apart; the rest is the detour to the doorways.
  EXPECT_NEAR(path.Length(), 63.5f, 1.5f);
  EXPECT_LT(Distance(path.corners.back(), farEnd), 0.02f);

  const NavPath walledOff = Navigation::FindPath(farEnd, {0, 0, kCell});
  EXPECT_EQ(walledOff.status, PathStatus::kPartial);
  EXPECT_LT(Distance(walledOff.corners.back(), {0, 0, 9.5f}), 3);
  EXPECT_EQ(Navigation::FindPath({0, -9, 0}, farEnd).status, PathStatus::kInvalid);

  // Somebody who leans on the desk is still on the floor.
  EXPECT_NEAR(Navigation::Sample({0, 1.45f, -2.5f}).value().y, 0, 0.02f);
}

TEST_F(NavigationTest, StairsLeadUpAndSmallTilesJoinDeepBelow) {
  // Fourteen steps rise to 14 * 0.3 = 4.2 and run 14 * 0.45 = 6.3, from z -6 to 0.3, where the
  // gallery's floor starts at the same height.
  Blockout().Stairs({0, 0, -6}, 3, 14, 0.3f, 0.45f).Block({-5, 4, 0.3f}, {5, 4.2f, 8}).AddAs("gallery");
  Blockout().Block({-1.5f, -1, -2.55f}, {1.5f, 0, 2.55f}).AddAs("tunnel");
  Define("{gallery: {NavSurface: {mesh: gallery}}, tunnel: {NavSurface: {mesh: tunnel}}}");
  Place("gallery", {2 * kCell - 6, 0, 0});
  // Tiles 5.1 long stand 5.1 apart, so they touch without overlapping, and the path from z 0 to 40
  // crosses eight seams.
  for (float tile = 0; tile < 9; ++tile) Place("tunnel", {10, -700, tile * 5.1f});
  Navigation::Build();

  EXPECT_EQ(Navigation::FindPath({10, -699, 0}, {10, -699, 40}).status, PathStatus::kComplete);
  NavAgent& agent = AgentAt(farEnd);
  const Vec3 upstairs(2 * kCell - 6, 4.2f, 5);
  agent.SetDestination(upstairs);
  Wait(15);
  EXPECT_LT(Distance(agent.Position(), upstairs), 0.1f);
}

TEST_F(NavigationTest, AnAgentKeepsItsSpeedStopsShortAndFollowsATeleport) {
  NavAgent& agent = AgentAt({-5, 0, 0});
  agent.stoppingDistance = 3;
  agent.SetDestination({2 * kCell, 1.5f, 0});
  EXPECT_NEAR(agent.RemainingDistance(), 46, 0.1f);
  Wait(5);
  EXPECT_NEAR(agent.Position().x, -5 + 5 * 3.5f - 0.77f, 0.2f);
  EXPECT_NEAR(agent.Owner().EulerAngles().y, 90, 1);

  agent.isStopped = true;
  const Vec3 halted = agent.Position();
  Wait(1);
  EXPECT_EQ(agent.Position(), halted);

  agent.isStopped = false;
  // The owner is moved without Warp and the destination is kept. Now coming from the far side, the
  // agent stops 3 short at x 44, not 38.
  agent.Owner().SetPosition({3 * kCell, 1, 0});
  Wait(7);
  EXPECT_LT(Distance(agent.Position(), {2 * kCell + 3, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, AClosedDoorHoldsAgentsAndCutsPaths) {
  const auto door = Spawn("Door", R"({position: [10.25, 0, 0], rotation: 90, scale: 14,
    NavObstacle: {center: [0, 0.18, 0], size: [0.13, 0.3, 0.02]}})");
  EXPECT_EQ(Navigation::FindPath({0, 0, 5}, farEnd).status, PathStatus::kPartial);
  EXPECT_EQ(Navigation::FindPath({0, 0, 5}, farEnd, Navigation::Obstacles::kIgnore).status, PathStatus::kComplete);

  NavAgent& agent = AgentAt({0, 0, 5});
  agent.speed = 12;
  agent.SetDestination(farEnd);
  Wait(5);
  // Scaled by 14, the obstacle is 0.28 thick and its near face lies at x 10.11. Once it is
  // disabled the agent has to go on without a new destination.
  EXPECT_NEAR(agent.Position().x, 9.7f, 0.3f);
  door->GetComponent<NavObstacle>()->SetEnabled(false);
  Wait(8);
  EXPECT_LT(Distance(agent.Position(), farEnd), 0.05f);
}

TEST_F(NavigationTest, TwoSquadsPassInADoorwayAndAPairInTheOpenKeepsApart) {
  std::vector<std::pair<NavAgent*, Vec3>> walkers;
  for (const float z : {-1.5f, 0.0f, 1.5f}) {
    walkers.emplace_back(&AgentAt({4, 0, z}), Vec3(17, 0, z));
    walkers.emplace_back(&AgentAt({16.5f, 0, z}), Vec3(3, 0, z));
  }
  NavAgent& left = AgentAt({farEnd - kRight * 5.0f});
  NavAgent& right = AgentAt({farEnd + kRight * 5.0f});
  // Both goals are stored as values before anyone moves, so the two swap places head on.
  walkers.insert(walkers.end(), {{&left, right.Position()}, {&right, left.Position()}});
  for (const auto& [agent, goal] : walkers) agent->SetDestination(goal);

  float closest = kInfinity;
  for (int frame = 0; frame < 8 * fps; ++frame) {
    Frames(1);
    closest = std::min(closest, Distance(left.Position(), right.Position()));
  }
  EXPECT_GT(closest, 0.8f);
  for (const auto& [agent, goal] : walkers) EXPECT_LT(Distance(agent->Position(), goal), 0.6f);
}

}  // namespace
}  // namespace kessfall
