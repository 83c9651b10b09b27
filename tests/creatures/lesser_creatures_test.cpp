/*
 * Tries the smaller creatures in the rooms where the facility puts them, or beside a player moved
 * there. Visit switches a room on and sets the player down in its coordinates, and Soon runs the
 * game in short steps until something happens or time is up. Many tests force a creature's state
 * or position to skip a long approach, then watch blood loss, injuries, visibility or the death
 * message. The 939 tests have a fixture of their own that leaves a single beast standing still.
 */
#include <set>

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "creatures/tentacle.h"
#include "creatures/zrn066.h"
#include "creatures/zrn178.h"
#include "creatures/zrn372.h"
#include "creatures/zrn513.h"
#include "creatures/zrn860.h"
#include "creatures/zrn939.h"
#include "creatures/zrn966.h"
#include "facility/level_object.h"
#include "facility/room.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/motion_blur.h"
#include "shell/texts/game_language.h"
#include "support/player_test.h"
#include "support/playground.h"

namespace kessfall {
namespace {

// The height of the player's origin above the floor, added wherever a test sets the player down.
constexpr float kRootHeight = 1.45f;
constexpr float kBleeding = 1;  // What a fresh wound may add before the test looks.

class LesserCreatureTest : public PlayerTest {
 protected:
  LesserCreatureTest() { Health::notarget = false; }

  /// Runs the game until `done`, or for `seconds` at most.
  template <class Done>
  bool Soon(int seconds, Done done) {
    // The condition is asked before each tenth of a second, so one that already holds costs no
    // time. Three seconds make 30 questions, the last at 2.9 s. Whatever else the condition does,
    // such as moving a creature, is done at each step.
    for (int step = 0; step < seconds * 10; ++step) {
      if (done()) return true;
      Do("wait 0.1");
    }
    return false;
  }

  /// Puts the player at a place on the floor of a room, and gives the room.
  GameObject& Visit(std::string_view name, const Vec3& place) {
    const auto rooms = FindComponents<Rooms>(Inactive::kInclude);
    const auto found = std::ranges::find_if(rooms, [&](const Ref<Rooms>& room) { return room->roomName == name; });
    // If no room has the name, the index equals the size of the list and at() refuses it, so the
    // test fails instead of reading past the end.
    GameObject& room = rooms.at(found - rooms.begin())->Owner();
    room.SetActive(true);
    // The place is in the room's own coordinates, so it holds wherever the room was put and
    // however it was turned.
    PlayerObject().SetPosition(room.TransformPoint(place + kUp * kRootHeight));
    Do("wait 0.2");
    return room;
  }

  void LookAt(const Vec3& point) {
    // Aims from one unit above the player's origin, about where the eyes are.
    const Vec3 angles = ToEuler(LookRotation(point - PlayerObject().Position() - kUp));
    // Brings the pitch into the range around 0, so that 350 becomes -10, a slight look upwards.
    Do("look {} {}", angles.y, DeltaAngle(0, angles.x));
  }
};

class Zrn939Test : public LesserCreatureTest {
 protected:
  Zrn939Test() : room(Visit("room3storage", {0, -20, 3})), beast(FindComponent<ZRN939AI>()) {}

  /// Leaves one 939, held at the north end of the middle aisle.
  void Isolate() {
    // The others are switched off rather than destroyed. The chosen beast stays active, which lets
    // the function be called again in the same test.
    for (const auto& other : FindComponents<ZRN939AI>()) other->Owner().SetActive(other == beast);
    beast->GetComponent<NavAgent>()->Warp(room.TransformPoint({0, -20, -3}));
    // Without speed it cannot walk off on its round, so the distance to the player is the one the
    // test sets.
    beast->GetComponent<NavAgent>()->speed = 0;
  }

  /// The player takes a step or two, this far down the aisle.
  void StirAt(float distance) {
    // The beast stands at z -3 and the aisle runs towards lower z, so a distance of 14 puts the
    // player at -17.
    Visit("room3storage", {0, -20, -3 - distance});
    Do("move 1 0");
    Do("wait 0.1");
    Do("move 0 0");
  }

  // Has to be declared before the beast. Members are set up in this order, and the visit must
  // switch the room on before the search for an active 939.
  GameObject& room;
  Ref<ZRN939AI> beast;
};

TEST_F(Zrn939Test, EachWalksItsWholeRound) {
  std::set<std::pair<int, int>> headings;
  EXPECT_TRUE(Soon(60, [&] {
    // Notes each pair of a beast and the waypoint it heads for. A set drops repeats, so 12 entries
    // mean 12 different legs were seen within the minute.
    for (const auto& each : FindComponents<ZRN939AI>()) headings.emplace(each->number, each->wayp);
    return headings.size() == 12;
  }));
}

TEST_F(Zrn939Test, HearsAndChargesByDistanceAndPosture) {
  struct Case {
    bool crouch;
    float distance;
    bool heard, chased;
  };
  Isolate();
  // The distances lie on both sides of each limit. A standing player is heard at 14 but not at 16
  // and charged at 7.5. A crouching one is heard at 6 but not at 11 and charged at 4.5.
  for (const auto& [crouch, distance, heard, chased] :
       {Case{false, 16, false, false}, Case{false, 14, true, false}, Case{false, 7.5f, true, true},
        Case{true, 11, false, false}, Case{true, 6, true, false}, Case{true, 4.5f, true, true}}) {
    SCOPED_TRACE(distance);
    // Takes the player 27 away from where the beast is held and lets time pass, so that the last
    // case does not spill into the next.
    Visit("room3storage", {0, -20, -30});
    Do("wait 4.2");
    Isolate();
    // The key toggles the posture, so it is pressed just when the posture has to change.
    if (AnimTest::instance->crouch != crouch) Do("key LeftControl");
    StirAt(distance);
    // A beast that has heard something either stops or has left its way, and leaving its way is
    // the sign of a charge.
    EXPECT_EQ(beast->stop || !beast->way, heard);
    EXPECT_EQ(!beast->way, chased);
  }
}

TEST_F(Zrn939Test, StrikesOnceEachTimeThatItCatchesUpAndKillsWithTheThird) {
  Isolate();
  StirAt(7);
  ASSERT_TRUE(Soon(3, [] { return Body().Bloodloss > 0; }));
  EXPECT_NEAR(Body().Bloodloss, 25, kBleeding);
  for (const float distance : {11.0f, 15.0f}) {
    // Clearing the injuries stops the bleeding, so any rise in the next three seconds would have
    // to be a second blow from a beast that is still beside the player.
    Body().Injuries = 0;
    const float before = Body().Bloodloss;
    Do("wait 3");
    EXPECT_EQ(Body().Bloodloss, before);
    Visit("room3storage", {0, -20, -3 - distance});
    ASSERT_TRUE(Soon(3, [&] { return Body().Bloodloss > before; }));
    // A blow doubles the blood already lost and adds 25: from 0 to 25, then 75, then 175, which
    // kills.
    EXPECT_NEAR(Body().Bloodloss, 2 * before + 25, kBleeding);
  }
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn939.death"));
}

TEST_F(LesserCreatureTest, The966sComeOnceShowOnlyInNightVisionAndWoundQuicklyOnlyUnseen) {
  CellScript& goggles = Give("nvgoggles");
  Visit("room966", {0, 0, -5});
  const auto pack = FindComponents<ZRN966AI>();
  ASSERT_EQ(pack.size(), 3);
  // The list must hold three before the second and third are taken out. One hunter is enough to
  // follow its state.
  for (const int spare : {1, 2}) Destroy(pack[spare]->Owner());
  ZRN966AI& hunter = *pack[0];
  const auto body = hunter.GetComponentInChildren<SkinnedMeshRenderer>();
  EXPECT_FALSE(body->IsEnabled());

  Do("wait 3");
  Visit("room966", {2, 0, 7});
  // Puts it straight into the attack instead of waiting for it to work up to that state.
  hunter.state = 8;
  hunter.lastState = 1000;
  ASSERT_TRUE(Soon(4, [] { return Body().Injuries > 0; }));
  // A wound sets the count to 12, which must run down before the next one.
  EXPECT_EQ(hunter.cantAttack, 12);

  Use(goggles);
  // Using the goggles may leave the inventory open, and it has to be closed before time is
  // measured.
  if (Inventory::instance->show) Do("key Tab");
  const int waiting = hunter.cantAttack;
  Do("wait 3");
  EXPECT_TRUE(body->IsEnabled());
  // While the goggles show it, the count stands still, so a hunter that is seen does not get to
  // its next attack.
  EXPECT_EQ(hunter.cantAttack, waiting);
}

TEST_F(LesserCreatureTest, A966HuntsThroughAClosedDoor) {
  GameObject& room = Visit("room966", {0, 0, -6});
  const auto hunter = FindComponent<ZRN966AI>();
  ASSERT_TRUE(hunter->GetComponent<NavAgent>()->Warp(room.TransformPoint({0, 0, -14})));
  hunter->state = 8;
  // It starts 8 from the player and is put straight into the hunting state, so coming within 3
  // means it got past the door.
  hunter->lastState = 1000;
  EXPECT_TRUE(Soon(12, [&] { return DistanceToPlayer(hunter->Position()) < 3; }));
}

TEST_F(LesserCreatureTest, ATentacleRisesLashesWhileThePlayerStaysAndKeepsHidden) {
  GameObject& room = Visit("room2offices", {0, 0, -8});
  room.GetComponent<LevelObject>()->ActivateEvent();
  Visit("room2offices", {-1, 0, -0.4f});
  const auto tentacle = FindComponent<ZRN035Tentacle>();
  Do("wait 4.5");
  // By now it has risen, yet rising alone must not hurt a player who stands next to it.
  EXPECT_TRUE(tentacle->spawned);
  EXPECT_EQ(Body().Bloodloss, 0);
  EXPECT_TRUE(Soon(3, [] { return Body().Bloodloss >= 10; }));

  Visit("room2offices", {0, 0, -8});
  Do("wait 1");
  Body().HealFully();
  Visit("room2offices", {-1, 0, -0.4f});
  Do("wait 0.2");
  // Already risen, it lashes at once on the player's return, and 0.2 s leaves room for a single
  // blow of 5.
  EXPECT_EQ(Body().Bloodloss, 5);

  // It is told to hide while the player is near. Walking away afterwards must not start another
  // animation over the hidden one.
  tentacle->ZRN035Hide();
  Visit("room2offices", {0, 0, -8});
  Do("wait 3");
  EXPECT_EQ(tentacle->GetComponentInChildren<Animator>()->CurrentState(), "hide");
}

TEST_F(LesserCreatureTest, Zrn066DeafensWithoutHarm) {
  const auto roller = FindComponent<ZRN066>();
  ASSERT_TRUE(roller);
  Visit("room2cafeteria", {0, 0, -2});
  // Soldiers are removed so that no blood loss can come from them.
  for (const auto& soldier : FindAllWithTag("MTF1")) Destroy(soldier);
  const Vec3 near = roller->Position();
  Time::SetScale(10);
  EXPECT_TRUE(Soon(30, [&] {
    // Keeps the roller where it was until it goes for the player, so its usual round cannot take
    // it out of reach.
    if (!roller->moveToPlayer) roller->Owner().SetPosition(near);
    return PlayerBlur().inPD;
  }));
  EXPECT_EQ(Body().Bloodloss, 0);
}

TEST_F(LesserCreatureTest, A1499WalksUpAndStrikesAgainAndAgain) {
  GameObject& room = Visit("room3storage", {-7, 0, 0});
  Place("1499-1", room.Position());
  EXPECT_TRUE(Soon(8, [] { return Body().Bloodloss >= 10; }));
}

TEST_F(LesserCreatureTest, The178EntitiesKillOnlyWhileTheGlassesAreOn) {
  CellScript& glasses = Give("zrn178");
  Use(glasses);
  // The glasses toggle: the first use puts them on and the second takes them off, after which no
  // entity may be left.
  Use(glasses);
  Do("wait 0.5");
  EXPECT_FALSE(FindComponent<ZRN178>());

  Use(glasses);
  PlayerObject().SetPosition(FindComponent<ZRN178>()->Position() + Vec3(1.5f, kRootHeight, 0));
  EXPECT_TRUE(Soon(20, [] { return Body().IsDead(); }));
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn178.death"));
}

TEST_F(LesserCreatureTest, Zrn860CrossesTheForestToKillAndIsGoneOnceThePlayerHasLeft) {
  const Vec3 facility = PlayerObject().Position();
  const auto enterAndWait = [this] {
    PlayerObject().SetPosition(FindObject("ZRN860SpawnPoint1")->Position());
    Time::SetScale(10);
    Do("wait 4.9");
    // It may not come before 4.9 s of waiting, and must then appear within six more.
    EXPECT_FALSE(FindComponent<ZRN860AI>());
    EXPECT_TRUE(Soon(6, [] { return static_cast<bool>(FindComponent<ZRN860AI>()); }));
  };
  enterAndWait();
  PlayerObject().SetPosition(facility);
  Do("wait 0.1");
  EXPECT_FALSE(FindComponent<ZRN860AI>());

  // The second visit goes through the full wait again, so leaving must have reset the count.
  enterAndWait();
  // It starts more than 100 away, so the kill below shows that it can cross that distance.
  EXPECT_GT(DistanceToPlayer(FindComponent<ZRN860AI>()->Position()), 100);
  EXPECT_TRUE(Soon(15, [] { return Body().IsDead(); }));
}

TEST_F(LesserCreatureTest, Zrn372ComesInABlinkAndStaysUntilItIsLookedAt) {
  Visit("roompj", {0, 0, -2});
  const auto lurker = FindComponent<ZRN372AI>();
  ASSERT_TRUE(lurker);
  // A long black screen stands in for a blink, giving it time to come while nothing can be seen.
  FindComponent<Blink>()->EnableBlackScreenForTime(20);
  ASSERT_TRUE(Soon(20, [&] { return lurker->mesh->IsEnabled(); }));
  EXPECT_LT(DistanceToPlayer(lurker->Position()), 2.5f);

  // Directly behind the player it is out of view, and there it must not move by itself.
  lurker->Owner().SetPosition(PlayerObject().Position() - PlayerObject().Forward() * 2.0f);
  const Vec3 behind = lurker->Position();
  Do("wait 1");
  EXPECT_EQ(lurker->Position(), behind);
  EXPECT_TRUE(Soon(4, [&] {
    // Follows it with the eyes at each step while it shows. Once the mesh is off, it is expected
    // at the hiding point.
    if (lurker->mesh->IsEnabled()) LookAt(lurker->Position());
    return lurker->Position() == kHidingPoint;
  }));
}

TEST_F(LesserCreatureTest, TheBellsApparitionWaitsToBeSeenAndThenLeaves) {
  Use(Give("zrn513"));
  GameObject& room = Visit("room3storage", {-7, 0, 0});
  const auto attendant = FindComponent<ZRN5131>();
  attendant->Owner().SetRotation(LookRotation(room.Right()));
  // The player stands at x -7 and looks towards -20, away from the middle of the room where it is
  // about to appear.
  LookAt(room.TransformPoint({-20, 2, 0}));
  attendant->Appear();
  EXPECT_EQ(attendant->Position(), room.Position() + kUp * 0.5f);
  Do("wait 2");
  EXPECT_TRUE(attendant->waitForPlayer);

  LookAt(room.Position() + kUp * 2.0f);
  // Once looked at, it has 40 s to leave and start its timer, and it must then be back at the
  // hiding point.
  EXPECT_TRUE(Soon(40, [&] { return attendant->timer; }));
  EXPECT_EQ(attendant->Position(), kHidingPoint);
}

}  // namespace
}  // namespace kessfall
