/*
 * Puts small objects into an engine scene, lets some time or a frame pass, and checks what they
 * did: which rooms of a level are present, which template a spawner settles on and at what turn,
 * how many rays a camera casts, and where a counter stops.
 */
#include "facility/placeable/counters.h"
#include "facility/placeable/screen_rays.h"
#include "facility/placeable/zone_switcher.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using Placeable = EngineTest;

TEST_F(Placeable, TheZoneSwitcherBeginsWithTheLightZone) {
  const auto level =
      Spawn("level", "{RoomsManager: {LCZ: [a, shared], HCZ: [b, shared]}, children: {a: {}, b: {}, shared: {}}}");
  // The subtree counts the level itself, hence the one taken off.
  const auto shown = [&] { return level->Subtree().size() - 1; };
  Wait(4.1);
  EXPECT_FALSE(FindObject("b"));
  EXPECT_EQ(shown(), 2);
  for (const auto& [zone, count] : {std::pair{4, 3}, {5, 0}, {2, 2}}) {
    level->GetComponent<RoomsManager>()->ChangeZone(zone);
    EXPECT_EQ(shown(), count) << zone;
  }
}

TEST_F(Placeable, TheFitterTurnsARoomUntilItMeetsTheDoorwayBesideIt) {
  // The 9 wide walls around -5.5 and 5.5 span -10 to -1 and 1 to 10, which leaves a gap 2 wide.
  // deadEnd has that gap on side0 alone, so a quarter turn is needed to bring it to the doorway
  // placed beside it.
  Define(R"(
    wall: {params: {x: 0, width: 20}, BoxCollider: {center: [$x, 2, 10], size: [$width, 4, 0.2]}}
    doorway: {children: {side$i: {repeat: [-5.5, 5.5], from: wall, with: {x: $it, width: 9}}}}
    sealed: {children: {side$i: {repeat: 4, from: wall, rotation: $(i * 90)}}}
    deadEnd: {from: sealed, children: {side0: {from: doorway}}}
  )");
  Instantiate(Content::Get<Template>("doorway"), {0.5f, 0, 0}, Yaw(90));
  Spawn("gap", "RoomSpawner2: {Rooms: [sealed, sealed, sealed, deadEnd]}");
  Wait(0.2);
  EXPECT_FALSE(FindObject("sealed(Clone)", Inactive::kInclude));
  EXPECT_EQ(FindObject("deadEnd(Clone)")->EulerAngles().y, 90);
}

TEST_F(Placeable, ScreenRaysCoverTheViewAndCountersStopAtTheirLimit) {
  const auto eye = Spawn("eye", "{Camera: {}, OcclusionScript: {}, Numerator: {k: 2}}");
  Spawn("leftHalf", "BoxCollider: {center: [-50, 0, 10], size: [100, 100, 1]}");
  Frames(1);
  EXPECT_NEAR(eye->GetComponent<OcclusionScript>()->CastRays(), 750, 40);

  for (int i = 0; i < 3; ++i) eye->Send("Num1");
  EXPECT_EQ(eye->GetComponent<Numerator>()->i1, 2);
}

}  // namespace
}  // namespace kessfall
