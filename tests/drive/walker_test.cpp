/*
 * Sends look and walk lines to the driver on an otherwise empty playground and checks where the
 * player ends up. The walks lead through doors and around an obstacle, or stop with an error that
 * has to give the reason.
 */
#include "devices/door.h"
#include "devices/door_button.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "support/blockout.h"
#include "support/playground.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using testing::HasSubstr;

class WalkerTest : public ScenarioTest {
 protected:
  WalkerTest() {
    Do("scene Empty");
    player = SetUpPlayground();
    Do("wait 1");
  }

  // The error text of a line, or an empty string if the line went through.
  std::string Failure(const std::string& line) { return driver->Execute(line).value("error", ""); }

  Ref<GameObject> player;
};

TEST_F(WalkerTest, LooksAtWorldAngles) {
  Do("look 200 -30");
  EXPECT_LT(Angle(Camera::Main()->Owner().Forward(), Euler(-30, 200, 0) * kForward), 0.1);
}

TEST_F(WalkerTest, OpensDoorsOnTheWayAndStepsAroundABody) {
  Place("Door1", {0, 0, 10.25f});
  Place("containmentDoor", {0, 0, 20});
  const Ref<GameObject> wall = CreateObject("Wall");
  // Two blocks with a gap of 5.2 between them, from x = -2.6 to 2.6, so that the way at z = 20
  // leads through the containment door.
  const Asset<Mesh> mesh =
      Blockout().Block({-10, 0, 19.75f}, {-2.6f, 5, 20.25f}).Block({2.6f, 0, 19.75f}, {10, 5, 20.25f}).AddAs("wall");
  wall->AddComponent<MeshCollider>()->SetMesh(mesh);
  wall->AddComponent<NavSurface>()->mesh = mesh;
  // Built once the wall has its surface, so that paths go around it. The crate is added later and
  // has only a collider, so no path knows of it and the walker has to get past it on the spot.
  Navigation::Build();
  Place("Door2", {0, 0, 30.75f}, 180);
  const Ref<GameObject> crate = CreateObject("Crate");
  crate->SetPosition({0, 1, 26});
  crate->AddComponent<BoxCollider>()->SetSize({1, 2, 1});

  // There and back again, so that each door is also opened from its other side.
  for (const Vec3& goal : {Vec3(6, 1.45f, 45), Vec3(-3, 1.45f, -3)}) {
    Do("walk {} {} {}", goal.x, goal.y, goal.z);
    EXPECT_LT(Distance(player->Position(), goal), 0.3);
  }
  EXPECT_NEAR(Do("state")["position"][0].get<float>(), -3, 0.3);
}

/// Opens a door some seconds after it starts, as a lock does once it has gone through.
class SlowLock : public Behaviour {
 public:
  Ref<DoorScript> door;

 private:
  void Start() override { Invoke(&SlowLock::Open, 6); }
  void Open() { door->UseDoor(true, false); }
};
KESSFALL_COMPONENT(SlowLock);

TEST_F(WalkerTest, WaitsForADoorWithoutButtonsToBeOpenedForIt) {
  const Ref<DoorScript> door = Place("Door1", {0, 0, 10.25f})->GetComponent<DoorScript>();
  for (const Ref<testhand>& button : door->GetComponentsInChildren<testhand>()) Destroy(button->Owner());
  Do("wait 0.1");
  EXPECT_THAT(Failure("walk 0 1.45 20"), HasSubstr("no button on this side"));
  // The lock opens the door after 6 s, so the same walk that failed above now has to wait that
  // long.
  CreateObject("Lock")->AddComponent<SlowLock>()->door = door;
  Do("walk 0 1.45 20");
  EXPECT_LT(Distance(player->Position(), {0, 1.45f, 20}), 0.3);
}

TEST_F(WalkerTest, SaysWhyAndWhereItStopped) {
  Place("Door1", {0, 0, 10.25f})->GetComponent<DoorScript>()->key = 3;
  // The door stands at z = 10.25, so a player who stops in front of it is at 8 or 9.
  EXPECT_THAT(Failure("walk 0 0 20"), testing::ContainsRegex("stays shut .* at -?0.00 1.45 [89]"));
  EXPECT_THAT(Failure("walk 0 50 0"), HasSubstr("no floor"));
  player->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_THAT(Failure("walk 0 0 0"), HasSubstr("cannot move"));
}

}  // namespace
}  // namespace kessfall
