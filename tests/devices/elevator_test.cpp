/*
 * Rides one elevator between two stops and checks its doors, its hints and who is carried. `i`
 * names the stop, 1 or 2, and changes about 8 seconds after a start, so waits of 7.9 and 8.2
 * seconds fall on either side of the arrival.
 */
#include "devices/elevator.h"

#include "creatures/zrn096.h"
#include "devices/device_test.h"
#include "devices/door.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

const Vec3 kInTheCab(0.4f, 1.45f, -0.6f);
const Vec3 kAtTheCallButton(1, 1.45f, -3.2f);

class ElevatorTest : public DeviceTest {
 protected:
  // The second stop is turned half round, so places inside the cab are mirrored: x 0.4, z -0.6 in
  // the first becomes x -0.4, z 20.5 + 0.6 = 21.1 in the second.
  ElevatorTest() { elevator->point2->SetPose({0, 0, 20.5f}, Yaw(180)); }

  Ref<Elevator> elevator = Place("elevator", {0, 0, 0})->GetComponent<Elevator>();
};

TEST_F(ElevatorTest, CarriesThePlayerToTheSamePlaceInTheOtherCab) {
  GoTo(kInTheCab);
  Tap();
  Wait(7.9);
  EXPECT_FALSE(elevator->door1->opened);
  EXPECT_TRUE(FindComponent<ScreenShake>()->shakeWithOutTime);
  EXPECT_EQ(elevator->i, 1);

  Wait(0.3);
  EXPECT_EQ(elevator->i, 2);
  EXPECT_TRUE(elevator->door2->opened);
  EXPECT_FALSE(FindComponent<ScreenShake>()->shakeWithOutTime);
  EXPECT_LT(Distance(player->Position(), {-0.4f, 1.45f, 21.1f}), 0.1f);
  EXPECT_NEAR(player->Forward().z, -1, 0.01);
}

TEST_F(ElevatorTest, ComesWhenCalledAndLeavesWhoeverWaitsOutside) {
  GoTo(kAtTheCallButton);
  EXPECT_EQ(Tap(), "game.elevator.a2");
  // A call during the ride must change nothing. The cab arrives empty at the far stop, and the
  // next tap fetches it back.
  elevator->Call();
  EXPECT_EQ(Tap(), "game.elevator.a1");
  Wait(8.2);
  EXPECT_EQ(Tap(), "game.elevator.a3");
  Wait(8.2);
  EXPECT_TRUE(elevator->door1->opened);
  EXPECT_FALSE(elevator->door2->opened);
  EXPECT_LT(Distance(player->Position(), kAtTheCallButton), 0.1f);
}

TEST_F(ElevatorTest, FinishesItsRideWhileSwitchedOffAndSwitchesOnWhereItArrives) {
  GoTo(kInTheCab);
  elevator->Call();
  Wait(2);
  elevator->Owner().SetActive(false);
  Wait(6.3);
  EXPECT_EQ(elevator->i, 2);
  EXPECT_TRUE(elevator->door2->IsRunning() && elevator->door2->opened);
  EXPECT_GT(player->Position().z, 20);
}

TEST_F(ElevatorTest, AfterARestoreStandsAtThePlayersStop) {
  GoTo({0, 1.45f, 24});
  elevator->SetFloor();
  Wait(0.6);
  EXPECT_EQ(elevator->i, 2);
  EXPECT_TRUE(elevator->door2->opened);
  EXPECT_FALSE(elevator->door1->opened);
}

TEST_F(ElevatorTest, ThreeSoldiersCallItAndRideWithIt) {
  GoTo({0, 1.45f, -7});
  std::vector<Ref<GameObject>> squad;
  for (int count = 0; count < 3; ++count) {
    // The cab has to wait for the whole squad: it is still standing as each of the three appears,
    // 2.2 seconds apart.
    EXPECT_FALSE(elevator->IsTravelling());
    squad.push_back(Spawn("Soldier", "{tag: MTF1, NavAgent: {}, CapsuleCollider: {center: [0, 1, 0]}}"));
    Wait(2.2);
  }
  Wait(8.1);
  for (const Ref<GameObject>& soldier : squad) EXPECT_GT(soldier->Position().z, 18);
}

TEST_F(ElevatorTest, AnEnraged096StopsAGatesElevatorForGood) {
  elevator->p1 = "ZRN096TRIGGERELEVATOR";
  elevator->zrn096SpawnPoint = Spawn("Landing", "{position: [0, 0, -8]}");
  const Ref<ZRN096AI> creature = Place("096", {0, 0, 41})->GetComponent<ZRN096AI>();
  GoTo(kInTheCab);
  creature->ChangeState(true, false);
  Tap();
  Wait(6.3);
  EXPECT_FALSE(elevator->door1->opened);
  EXPECT_LT(creature->Position().z, 0);
  Wait(3);
  EXPECT_TRUE(elevator->door1->opened);
  // The ride was broken off: the doors open at the stop where it began, and the button stays dead.
  EXPECT_EQ(elevator->i, 1);
  EXPECT_EQ(Tap(), "game.ds.buttonNothing");
}

}  // namespace
}  // namespace kessfall
