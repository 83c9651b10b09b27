/*
 * Times the gate's cycle against the player, a creature and soldiers. Each test gets a gate of its
 * own at the origin, with the player at z = -8 until the test moves them. Whether the gate is live
 * is read from its Killzone object, which is active only during a strike.
 */
#include "devices/tesla_gate.h"

#include "creatures/zrn106.h"
#include "devices/device_test.h"
#include "interface/achievements.h"
#include "platform/navigation/nav_agent.h"
#include "player/health.h"

namespace kessfall {
namespace {

class TeslaTest : public DeviceTest {
 protected:
  TeslaTest() { GoTo({0, 1.45f, -8}); }

  bool IsLive() const { return gate->Owner().Find("Killzone")->IsActive(); }

  NavAgent& SoldierWalksUp() {
    const Ref<GameObject> soldier =
        Spawn("Soldier", "{tag: MTF1, position: [0, 0, 4], NavAgent: {}, AudioSource: {}, CapsuleCollider: {}}");
    Wait(0.1);
    return *soldier->GetComponent<NavAgent>();
  }

  Ref<Tesla> gate = Place("teslaGate", {0, 0, 0})->GetComponentInChildren<Tesla>();
};

TEST_F(TeslaTest, FiresAgainAndAgainAtWhoeverIsNearAndKillsWhoeverIsInIt) {
  player->SetPosition({0, 1.45f, -1.5f});
  // The waits add up: off at 0.35 s, live at 0.5, off at 1.1 and 2.1, live again at 2.35. The
  // player at z = -1.5 sets the gate off but stands clear of the strike.
  for (const auto& [seconds, live] : {std::pair{0.35, false}, {0.15, true}, {0.6, false}, {1.0, false}, {0.25, true}}) {
    Wait(seconds);
    EXPECT_EQ(IsLive(), live) << "after another " << seconds;
  }
  EXPECT_FALSE(Health::instance->IsDead());
  GoTo({0, 1.45f, 0});
  EXPECT_EQ(Health::instance->deathMSG, "game.tesla.death");
}

TEST_F(TeslaTest, CanBeWalkedThroughRightAfterItHasFired) {
  player->SetPosition({0, 1.45f, -1.5f});
  // The first strike is over by now and the next one comes after 2.1 s, which leaves about a
  // second to get through.
  Wait(1.05);
  Input::Live().Post(InputEvent(KeyEvent{Key::kW, true}));
  Wait(3);
  EXPECT_GT(player->Position().z, 3);
  EXPECT_FALSE(Health::instance->IsDead());
}

TEST_F(TeslaTest, Strikes106) {
  const Ref<Achievements> achievements = CreateObject("Achievements")->AddComponent<Achievements>();
  const Ref<GameObject> creature = Place("106", {0, 0, 3});
  // With its own mind switched off the creature cannot walk, so only the strike can have moved it.
  creature->GetComponent<ZRN106AI>()->SetEnabled(false);
  Wait(1);
  EXPECT_GT(Distance(creature->Position(), gate->Position()), 100);
  EXPECT_THAT(achievements->achievementsAcquired, testing::ElementsAre("tesla"));
}

TEST_F(TeslaTest, SoldiersWaitUntilItIsOffAndItComesBackArmed) {
  const NavAgent& first = SoldierWalksUp();
  Wait(9.2);
  const NavAgent& second = SoldierWalksUp();
  gate->Activate();
  Wait(0.7);
  EXPECT_TRUE(first.isStopped && second.isStopped && IsLive());

  Wait(0.3);
  // A second after Activate the gate has shut down and both soldiers are let go. One who arrives
  // now is not stopped either, and 30 s later the gate is armed again.
  EXPECT_FALSE(first.isStopped || second.isStopped || gate->IsRunning());
  EXPECT_FALSE(SoldierWalksUp().isStopped);

  Wait(30);
  EXPECT_TRUE(gate->IsRunning() && gate->canActivate && gate->idle->IsPlaying());
  EXPECT_FALSE(IsLive());
}

}  // namespace
}  // namespace kessfall
