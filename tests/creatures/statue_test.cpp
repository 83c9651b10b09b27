/*
 * Moves the statue by explicit blinks on a flat test ground and checks where it ends up and
 * whether it kills. The fixture switches the player's own blinking off, so a statue in view stands
 * still until a test calls for a blink, while one behind the player is free to move. Most tests
 * use the z axis: the player at or near 0 looks towards +z, and distances can be read off
 * directly.
 */
#include "creatures/statue/statue.h"

#include "devices/device_test.h"
#include "devices/door.h"
#include "facility/tags.h"
#include "platform/animation/animator.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/posture.h"

namespace kessfall {
namespace {

/// The player stands at the origin, looking along +z, and blinks only when a test says so.
class StatueTest : public DeviceTest {
 protected:
  // Blinks at random moments would move the statue between the waits.
  StatueTest() { FindComponent<Blink>()->Owner().SetActive(false); }

  ZRN173AI& Statue(const Vec3& position, float yaw = 0) {
    ZRN173AI& statue = *Place("173", position, yaw)->GetComponent<ZRN173AI>();
    // A statue is held until this is set, so the helper releases it at once.
    statue.canMove = true;
    return statue;
  }

  // Set up after the base fixture has been built, when the player and so the health object exist.
  Health& health = *Health::instance;
};

TEST_F(StatueTest, StandsWhileWatchedAndClosesInBlinkByBlink) {
  ZRN173AI& statue = Statue({0, 0, 9});
  Wait(3);
  EXPECT_EQ(statue.Position(), Vec3(0, 0, 9));

  statue.BlinkMoveZRN173();
  Wait(1);
  // One blink covers about 3.75 of the 9 units.
  EXPECT_NEAR(statue.Position().z, 5.25f, 0.6f);
  EXPECT_FALSE(health.IsDead());

  // Two more blinks could cover about 7.5, more than the 5.25 that are left, so it reaches the
  // player.
  for (int blink = 0; blink < 2; ++blink) {
    statue.BlinkMoveZRN173();
    Wait(1);
  }
  EXPECT_TRUE(health.IsDead());
  EXPECT_EQ(health.deathMSG, "game.zrn173.death3");
}

// A stalled frame, as when the machine is busy, must not stretch the blink.
TEST_F(StatueTest, ABlinkCarriesItAsFarInLongFramesAsInShortOnes) {
  // At 3 frames a second one frame lasts a third of a second, long enough to overshoot if the
  // movement were scaled by the frame alone.
  for (const int rate : {60, 30, 3}) {
    fps = rate;
    ZRN173AI& statue = Statue({0, 0, 9});
    Wait(1);
    statue.BlinkMoveZRN173();
    Wait(1);
    EXPECT_NEAR(statue.Position().z, 5.5f, 0.3f) << rate << " fps";
    EXPECT_FALSE(health.IsDead()) << rate << " fps";
    Destroy(statue.Owner());
    // Gives the destroyed statue a frame to go before the next one takes its place.
    Frames(1);
  }
}

TEST_F(StatueTest, GoesRoundFurnitureToKillACrouchingPlayerFromBehind) {
  hub.roomName = "room2doors";
  AnimTest::instance->crouch = true;
  // The box spans x from -0.8 to 1.2 and z from -4.5 to -3.5, right across the straight line from
  // the statue to the player.
  Spawn("Cabinet", "{position: [0.2, 0, -4], BoxCollider: {center: [0, 1.5, 0], size: [2, 3, 1]}}");
  Statue({0, 0, -9});
  Wait(2);
  EXPECT_EQ(health.deathMSG, "game.zrn173.death2");
}

TEST_F(StatueTest, StaysPutWhileHeldOrWhileThePlayerIsNoTarget) {
  ZRN173AI& statue = Statue({0, 0, -9});
  statue.canMove = false;
  Wait(1);
  statue.BlinkMoveZRN173();
  Wait(1);
  // Now free to move, it is held by the flag alone, so each of the two reasons is tested by
  // itself.
  statue.canMove = Health::notarget = true;
  statue.BlinkMoveZRN173();
  Wait(1);
  // Cleared before the check, since the flag is static and would carry over to other tests.
  Health::notarget = false;
  EXPECT_EQ(statue.Position(), Vec3(0, 0, -9));
}

TEST_F(StatueTest, NeitherPassesNorKillsThroughAClosedDoor) {
  const Ref<DoorScript> door = Place("Door1", {0, 0, 10.25f})->GetComponent<DoorScript>();
  player->SetPosition({0, 1.45f, 11});
  ZRN173AI& statue = Statue({0, 0, 0});
  for (int frame = 0; frame < 3 * fps; ++frame) {
    Frames(1);
    // Looks at each frame for three seconds, as a statue that slipped through and came back would
    // be missed at the end.
    ASSERT_LT(statue.Position().z, 10);
  }
  EXPECT_FALSE(health.IsDead());

  GoTo({0, 1.45f, 16});
  // The same statue now kills through the open door, which shows that it was the closed leaf that
  // held it back.
  door->UseDoor(true, true);
  Wait(4);
  EXPECT_TRUE(health.IsDead());
}

// Were the door to shut in front of it, held-out hands would show through the leaf.
TEST_F(StatueTest, KeepsItsHandsInWhenItStopsJustShortOfADoorway) {
  for (const bool door : {false, true}) {
    // The open door at 4.5 lies about one unit ahead of where the blink ends, so both rounds stop
    // at the same place and differ in the pose alone.
    if (door) Place("Door1", {0, 0, 4.5f})->GetComponent<DoorScript>()->UseDoor(true, true);
    Wait(2);
    ZRN173AI& statue = Statue({0, 0, 9});
    Wait(1);
    statue.BlinkMoveZRN173();
    Wait(1);
    ASSERT_NEAR(statue.Position().z, 5.5f, 0.3f);
    EXPECT_EQ(statue.GetComponentInChildren<Animator>()->CurrentState(), door ? "bear" : "reach");
    Destroy(statue.Owner());
    Frames(1);
  }
}

TEST_F(StatueTest, DoesNotCutThroughARoomThatIsSwitchedOff) {
  // Switches off the collider of the one piece centred at z 20.5, leaving a hole in the floor
  // between the statue and the player.
  for (const Ref<MeshCollider>& room : FindComponents<MeshCollider>()) room->SetEnabled(room->Position().z != 20.5f);
  player->SetPosition({0, 1.45f, 32});
  ZRN173AI& statue = Statue({0, 0, 8});
  Wait(3);
  // It goes as far as the edge of the ground that is left, near 10, and stops there instead of
  // crossing the hole.
  EXPECT_GT(statue.Position().z, 9);
  EXPECT_LT(statue.Position().z, 11);
}

TEST_F(StatueTest, ComesToStandOnTheFloorAndNotInIt) {
  ZRN173AI& statue = Statue({0, 3, 8});
  Wait(0.6);
  EXPECT_NEAR(statue.Position().y, 0, 0.01f);
  // The height asked for is 1.5, but the warp has to end on the floor below it.
  statue.Warp({1, 1.5f, 6}, false);
  EXPECT_NEAR(Distance(statue.Position(), {1, 0, 6}), 0, 0.01f);
}

TEST_F(StatueTest, StingsOnceWhenFirstSeenNearby) {
  const ZRN173AI& statue = Statue({0, 0, 3.5f});
  AudioSource& stinger = *statue.Owner().Find("Body/Stinger")->GetComponent<AudioSource>();
  Frames(3);
  EXPECT_TRUE(stinger.IsPlaying());
  // Stopped by hand, so that a second sting during the next second would be noticed while the
  // statue is still in view.
  stinger.Stop();
  Wait(1);
  EXPECT_FALSE(stinger.IsPlaying());
}

TEST_F(StatueTest, LeftFarBehindItTurnsUpAtAPointThatItFaces) {
  for (const float z : {-40.0f, 25.0f, 40.0f, 50.0f}) {
    const Ref<GameObject> point = CreateObject("Point");
    point->SetTag(tags::kStatuePoint);
    point->SetPosition(kForward * z + kUp * (z == 40 ? 0 : player->Position().y));
  }
  const ZRN173AI& near = Statue({0, 0, -70});
  const ZRN173AI& far = Statue({0, 0, -80});
  Wait(3.1);
  // At 70 from the player it stays, and at 80 it moves, so the limit lies between the two. It goes
  // to the point at 40, though the one at 25 is closer to the player.
  EXPECT_EQ(near.Position().z, -70);
  EXPECT_EQ(far.Position().z, 40);
}

}  // namespace
}  // namespace kessfall
