/*
 * Puts trigger volumes round a standing player and checks what each does on entry and on leaving.
 * The player stays put: a volume is created at the player's position and later lifted away, which
 * stands in for walking in and out. Short waits after each move let the physics notice the change
 * before anything is checked.
 */
#include "events/kit/triggers.h"

#include "events/kit/prop_animators.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

class Triggers : public ScenarioTest {
 protected:
  Triggers() { Do("new NO"); }

  /// A volume round the player, who has just come into it.
  template <class T>
  Ref<T> Surround(const std::function<void(T&)>& setUp) {
    // The trigger is set up before time moves on, so it already has its settings when the overlap
    // is first noticed. The reference returned may be empty by then, if the trigger has removed
    // itself.
    const Ref<GameObject> volume = CreateObject("volume");
    volume->SetPosition(PlayerObject().Position());
    volume->AddComponent<BoxCollider>()->SetTrigger(true);
    const Ref<T> trigger = volume->AddComponent<T>();
    setUp(*trigger);
    Do("wait 0.05");
    return trigger;
  }

  void StepOutOf(const Component& trigger) {
    // Moves the volume 100 up instead of moving the player.
    trigger.Owner().SetPosition({0, 100, 0});
    Do("wait 0.05");
  }
};

TEST_F(Triggers, AnEventTriggerDecidesOnce) {
  const auto starts = [this](float type) {
    const Ref<GameObject> event = CreateObject("event");
    event->SetActive(false);
    // An empty reference here means that the trigger is gone after its one decision, whether or
    // not it switched the event on.
    EXPECT_FALSE(Surround<Events>([&](Events& trigger) {
      trigger.type = type;
      trigger.Event = event;
    }));
    return event->IsActive();
  };
  int certain = 0;
  int rolled = 0;
  for (int i = 0; i < 44; ++i) {
    certain += starts(Events::kAlways);
    rolled += starts(0);
  }
  EXPECT_EQ(certain, 44);
  // Chance decides these, so anything from 14 to 34 of the 44 passes.
  EXPECT_NEAR(rolled, 24, 10);
}

TEST_F(Triggers, ComponentsAndObjectsAreOnWhileThePlayerIsInside) {
  const auto fan = CreateObject("fan")->AddComponent<RotateObject>();
  fan->y = 90;
  const auto switcher = Surround<TriggerComponents>([&](auto& t) { t.components = {{fan->Owner(), "RotateObject"}}; });
  StepOutOf(*switcher);
  const Quat stopped = fan->Owner().Rotation();
  Do("wait 1");
  // Shows that the fan did turn while the player was inside; without this, a fan that never ran
  // would pass the next check.
  EXPECT_NE(stopped, Quat());
  EXPECT_EQ(fan->Owner().Rotation(), stopped);

  fan->Owner().SetActive(false);
  const auto shower = Surround<TriggerGameObjects>([&](auto& t) { t.gObject = fan->Owner(); });
  EXPECT_TRUE(fan->Owner().IsActive());
  StepOutOf(*shower);
  EXPECT_FALSE(fan->Owner().IsActive());
}

TEST_F(Triggers, GasStingsOnlyWithoutAMaskAndAKillTriggerKills) {
  const Ref<Blink> eyes = FindComponent<Blink>();
  ItemsStatus::instance->s1 = 1;
  Surround<GasTrigger>([](auto&) {});
  EXPECT_EQ(eyes->BlinkEffect, 1);
  // The same volume still surrounds the player, so the change from 1 to 0 comes from s1 alone.
  ItemsStatus::instance->s1 = 0;
  Do("wait 3");
  EXPECT_EQ(eyes->BlinkEffect, 0);

  Surround<KillTrigger>([](auto& trigger) { trigger.message = "game.ds.dna"; });
  EXPECT_TRUE(Health::instance->IsDead());
  EXPECT_EQ(Health::instance->deathMSG, "game.ds.dna");
}

}  // namespace
}  // namespace kessfall
