/*
 * Rides the elevator up to either gate and plays the endings that wait there. RideUp comes first,
 * and from then on the tests place the player in the yard by marker or by local position and wait
 * for an ending number on the end screen or for a death message. What decides the ending, such as
 * a captured 106 or disarmed warheads, is set before the ride, because the facility is gone
 * afterwards.
 */
#include "creatures/zrn106.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "devices/fitted_test.h"
#include "events/gates/gate_b.h"
#include "events/heavy/warhead_room.h"
#include "interface/end_screen.h"
#include "persistence/save_load.h"
#include "platform/render/camera.h"
#include "player/posture.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

class GateTest : public FittedTest {
 protected:
  void RideUp(std::string_view gate) {
    const Ref<GameObject> below = FindWithTag(gate, Inactive::kInclude);
    // The player is entered at the elevator's own place in the lower room, so the call finds them
    // inside the cabin.
    Enter(gate, below->Find("Elevator")->LocalPosition());
    Find<Elevator>().Call();
    Do("wait 8.3");
  }

  Vec3 Marker(const std::string& name) const { return room->Find("Yard/" + name)->Position(); }
  void PutAt(const std::string& marker) { PutAt(room->Find("Yard/" + marker)->LocalPosition()); }
  void PutAt(const Vec3& inYard) {
    // Positions are given on the ground of the yard; 1.45 is the height of the player's position
    // above it.
    PlayerObject().SetPosition(room->Find("Yard")->TransformPoint(inYard + kUp * 1.45f));
    Do("wait 0.1");
  }

  /// The end screen comes after this many seconds, and not a second sooner.
  void ExpectEnding(int ending, float seconds) {
    const EndScreen& screen = *FindComponent<EndScreen>();
    // For 11 seconds the screen must still be empty at 10.5 and show the ending at 11.5.
    Do("wait {}", seconds - 0.5f);
    EXPECT_EQ(screen.Ending(), std::nullopt);
    Do("wait 1");
    EXPECT_EQ(screen.Ending(), ending);
  }
};

TEST_F(GateTest, TheRideLeavesNoFacilityToGoBackTo) {
  // Held from before the ride, so that the reference turning empty shows that the creature was
  // destroyed.
  const Ref<GameObject> creature = FindComponent<ZRN106AI>()->Owner();
  RideUp("gateaentrance");
  EXPECT_EQ(FindComponents<Rooms>().size(), 1u);
  EXPECT_FALSE(creature);
  EXPECT_EQ(Camera::Main()->background, Background::kSky);
  EXPECT_EQ(Hub().roomName, "gateA");
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  EXPECT_ANY_THROW(walker.WalkTo(room->Position()));
}

TEST_F(GateTest, TheCulvertLeadsOutOfGateA) {
  RideUp("gateaentrance");
  walker.WalkTo(Marker("BehindSideDoor"));
  Do("wait 60");
  EXPECT_EQ(Body().Injuries, 0);
  EXPECT_FALSE(room->Find("Yard/SideDoor")->GetComponent<DoorScript>()->opened);
  PutAt("CulvertMouth");
  ExpectEnding(0, 11);
}

TEST_F(GateTest, TheTurretTurnsOnWhoeverStaysToWatch) {
  RideUp("gateaentrance");
  PutAt("Terrace");
  // Watching is harmless for 55 seconds; death must then follow within the next 30.
  Do("wait 55");
  EXPECT_EQ(Body().Injuries, 0);
  for (int second = 0; second < 30 && !Body().IsDead(); ++second) Do("wait 1");
  EXPECT_TRUE(Body().IsDead());
  EXPECT_EQ(Body().deathMSG, Localized("game.gatea.death"));
}

TEST_F(GateTest, TheGroundBeforeTheFiringLineIsDeath) {
  RideUp("gateaentrance");
  // The deadly ground begins somewhere between 37 and 42: the first spot must leave the player
  // alive, the second must not.
  PutAt(Vec3{0, -3, 37});
  EXPECT_FALSE(Body().IsDead());
  PutAt(Vec3{0, -3, 42});
  EXPECT_EQ(Body().deathMSG, Localized("game.gatea.death"));
}

TEST_F(GateTest, TheSentryFiresOneBurst) {
  RideUp("exit1");
  // Keeps the player alive through the burst, so that the second approach can be tried. Stepping
  // back to 12 and out to 18 again must not light the flash.
  Body().godmode = true;
  const GameObject& flash = *room->Find("Yard/Outdoors/Guard/Muzzle/Flash");
  PutAt(Vec3{0, 0, 18});
  EXPECT_TRUE(flash.IsActive());
  PutAt(Vec3{0, 0, 12});
  Do("wait 0.2");
  PutAt(Vec3{0, 0, 18});
  EXPECT_FALSE(flash.IsActive());
}

TEST_F(GateTest, With106CapturedTheSquadFetchesThePlayer) {
  const Ref<ZRN106AI> creature = FindComponent<ZRN106AI>();
  creature->captured = true;
  creature->Owner().SetActive(false);
  RideUp("gateaentrance");
  PutAt(Vec3{0, -3, 30});
  ExpectEnding(1, 11);
}

TEST_F(GateTest, ArmedWarheadsEndGateB) {
  RideUp("exit1");
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  Body().godmode = true;
  PutAt(Vec3{0, 0, 34.5f});
  ExpectEnding(3, 90.5f);
}

TEST_F(GateTest, WithTheWarheadsOffSoldiersComeInstead) {
  // With nothing else changed, this alone turns ending 3 into ending 2.
  FindComponent<room2nuclear>(Inactive::kInclude)->ChangeState(false, false);
  RideUp("exit1");
  Body().godmode = true;
  walker.WalkTo(Marker("Apron"));
  Do("wait 90");
  EXPECT_EQ(FindComponent<EndScreen>()->Ending(), 2);
  EXPECT_TRUE(room->Find("Yard/CausewayDoor")->GetComponent<DoorScript>()->opened);
}

TEST_F(GateTest, TheStatueStrikesAtTheLastGateOnlyIfItHasFollowed) {
  RideUp("exit1");
  GameObject& statue = *Find<EXIT1>().zrn173Ending;
  statue.SetActive(false);
  PutAt("LastGate");
  EXPECT_FALSE(AnimTest::instance->death);
  // The player has to leave the last gate and come back, so that the strike is tried afresh with
  // the statue present.
  PutAt("Apron");
  statue.SetActive(true);
  PutAt("LastGate");
  ExpectEnding(4, 4);
}

}  // namespace
}  // namespace kessfall
