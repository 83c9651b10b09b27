/*
 * Uses doors directly, through their buttons and on behalf of creatures, and checks the access
 * rules, the leaf, the hand marker and the timed closing. Doors are placed in the playground's
 * doorway; a test then changes public fields, lets at least a frame pass where the door has to
 * start up, and uses it. Whether a door is open is judged both by its `opened` flag and by a line
 * cast through it. Cards, lockdown and the computer's switches are shared through the hub.
 */
#include "devices/door.h"

#include "devices/device_test.h"
#include "devices/door_button.h"
#include "devices/elevator.h"
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/atmosphere.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "player/health.h"
#include "player/screen_marker.h"

namespace kessfall {
namespace {

const Vec3 kDoorway(0, 0, 10.25f);
const Vec3 kAtTheButton(0.5f, 1.45f, 9);

class DoorTest : public DeviceTest {
 protected:
  // With the computer on, an open door may slam at random, as the last test here measures, which
  // would make the other tests fail by chance.
  DoorTest() { hub.RDCEnabled = false; }

  DoorScript& Door(std::string_view kind = "Door1", const Vec3& position = kDoorway) {
    return *Place(kind, position)->GetComponent<DoorScript>();
  }

  static bool Blocks(const DoorScript& door) {
    // The line runs along z, 0.6 to either side of the door at a height of 1.5, so it suits only
    // doors that are not turned.
    const Vec3 middle = door.Position() + Vec3(0.2f, 1.5f, 0);
    return Physics::Linecast(middle - kForward * 0.6f, middle + kForward * 0.6f, {Layer::kDoors}).has_value();
  }
};

TEST_F(DoorTest, AccessRules) {
  enum Mark { kPlain, kCheckpoint, kLockedCheckpoint, kHeavyCheckpoint, kScanner };
  const struct {
    Mark mark;
    int key, card;
    const char* held;
    const char* hint;
    bool opens;
  } cases[] = {
      {kPlain, 0, 0, "", "", true},
      {kPlain, 0, -1, "", "game.ds.highKey", false},
      {kPlain, 4, 0, "", "game.ds.needKey", false},
      {kPlain, 4, 3, "", "game.ds.highKey", false},
      {kPlain, 4, 4, "", "game.ds.keyEntered", true},
      {kLockedCheckpoint, 3, 0, "", "game.ds.keyRequired", false},
      {kLockedCheckpoint, 3, 6, "", "game.ds.keyNothing", false},
      {kCheckpoint, 3, 3, "", "game.ds.keyEntered", true},
      {kHeavyCheckpoint, 0, 0, "", "game.ds.keyRequired", false},
      {kHeavyCheckpoint, 5, 5, "", "game.ds.keyEntered", true},
      {kScanner, 5, 6, "hand2", "game.ds.dnaDenied", false},
      {kScanner, 5, 0, "hand", "game.ds.dna", true},
  };
  for (const auto& [mark, key, card, held, hint, opens] : cases) {
    SCOPED_TRACE(fmt::format("mark {}, key {}, card {}", static_cast<int>(mark), key, card));
    DoorScript& door = Door();
    door.key = key;
    door.checkpoint = mark == kCheckpoint || mark == kLockedCheckpoint;
    door.checkpoint2 = mark == kHeavyCheckpoint;
    door.hand = mark == kScanner ? "hand" : "";
    Frames(1);
    // The lockdown is on in every row but the open checkpoint's, which shows that plain and heavy
    // doors pay no heed to it.
    hub.lczlockdown = mark != kCheckpoint;
    hub.UseKeyCard = card;
    hub.UseHand = held;
    // Clears the hint of the row before, which could otherwise pass for this one's.
    hub.ShowText("");
    door.UseDoor(false, false);
    EXPECT_EQ(hub.Hint(), hint);
    EXPECT_EQ(door.opened, opens);
  }
}

TEST_F(DoorTest, TheHeavyCheckpointWaitsForAChamberThatIsSwitchedOff) {
  // The chamber's object is inactive, as in a room that is switched off, and the door still has to
  // find it and obey its `closed`.
  const auto chamber = Spawn("Chamber", "{active: false}")->AddComponent<ZRN008>();
  DoorScript& door = Door("Door2");
  door.checkpoint2 = true;
  Frames(1);
  for (const bool closed : {false, true}) {
    chamber->closed = closed;
    hub.UseKeyCard = 5;
    door.UseDoor(false, false);
    EXPECT_EQ(door.opened, closed);
  }
}

TEST_F(DoorTest, EveryKindClearsItsWayAndBlocksItAgain) {
  for (const char* kind : {"Door1", "Door2", "elevatorDoor", "containmentDoor"}) {
    SCOPED_TRACE(kind);
    DoorScript& door = Door(kind, {0, 0, 5});
    Wait(0.1);
    // `opened` is the state that the coming use leads to. On the first pass the shut door blocks,
    // then opens and its obstacle goes; on the second the open door does not block, then shuts and
    // the obstacle returns.
    for (const bool opened : {true, false}) {
      EXPECT_EQ(Blocks(door), opened);
      door.UseDoor(true, false);
      EXPECT_TRUE(door.GetComponent<AudioSource>()->IsPlaying());
      Wait(3.1);
      EXPECT_EQ(door.obstacle->IsEnabled(), !opened);
    }
    EXPECT_TRUE(Blocks(door));
    Destroy(door.Owner());
  }
}

// Only the first use that leaves it open frightens, a second after; a forced toggle or a closing doesn't.
TEST_F(DoorTest, ADoorThatFrightensDoesSoOnceWhenAUseOpensIt) {
  DoorScript& door = Door();
  door.room2pdDoor = true;
  const AudioSource& atPlayer = *player->GetComponent<AudioSource>();
  Frames(1);
  door.UseDoor(true, false);
  Wait(1.6);
  door.UseDoor(true, false);
  Wait(1.6);
  EXPECT_TRUE(door.room2pdDoor);
  EXPECT_FALSE(atPlayer.IsPlaying());

  door.UseDoor(false, false);
  EXPECT_TRUE(door.opened);
  // The 0.9 and 0.2 seconds fall on either side of the one-second delay. The flag is cleared when
  // the sound starts, not when the door is used.
  Wait(0.9);
  EXPECT_FALSE(atPlayer.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(door.room2pdDoor);
  EXPECT_TRUE(atPlayer.IsPlaying());
}

TEST_F(DoorTest, ATapUsesTheButtonInReachAndTheMarkerComesBack) {
  DoorScript& door = Door();
  Frames(2);
  Tap();
  EXPECT_FALSE(door.opened);

  // Pressed against the leaf, the player is still not at the button behind it.
  GoTo({0, 1.45f, 9.68f});
  EXPECT_EQ(hub.usehand->Name(), "FrontButton");
  EXPECT_EQ(ttt::HandMarker()->objectToFollow, hub.usehand);
  Tap();
  EXPECT_TRUE(door.opened);
  // The button is withdrawn while the leaf moves and is offered again afterwards, though the
  // player has not left its reach.
  EXPECT_FALSE(hub.usehand);
  Wait(1.6);
  Tap();
  EXPECT_FALSE(door.opened);

  door.key = 2;
  Wait(1.6);
  EXPECT_EQ(Tap(), "game.ds.needKey");
  Wait(1.1);
  door.ConnectButtons(false);
  EXPECT_EQ(Tap(), "game.ds.buttonNothing");
  GoTo(kUp * 1.45f);
  EXPECT_FALSE(ttt::HandMarker()->objectToFollow);
}

TEST_F(DoorTest, ADeadPlayerIsOfferedNoButton) {
  Door();
  GoTo(kAtTheButton);
  const auto isShown = [] { return ttt::HandMarker()->GetComponentInChildren<Image>()->IsEnabled(); };
  EXPECT_TRUE(isShown());
  Health::instance->ChangeHealth(Health::kLethal, "");
  Frames(1);
  EXPECT_FALSE(isShown());
}

// As in a lock with a door at either end, where one stands in reach of both buttons.
TEST_F(DoorTest, OfTwoButtonsInReachTheOneLeftInReachTakesTheMarkerBack) {
  DoorScript& near = Door();
  Door("Door1", kDoorway + kRight * 3.0f);
  Frames(2);
  const auto reach = [](const DoorScript& door) {
    return door.Owner().Find("Body/FrontButton")->GetComponent<BoxCollider>()->WorldBounds();
  };
  const Bounds mine = reach(near);
  const Bounds other = reach(*FindComponents<DoorScript>().back());
  // The rest needs the two reaches to overlap, or there would be no spot inside both. If one ended
  // at x 2 and the other began at 1, `between` would stand at 1.5.
  ASSERT_LT(other.min.x, mine.max.x);
  const Vec3 alone{mine.min.x + 0.5f, 1.45f, mine.Center().z};
  const Vec3 between{(other.min.x + mine.max.x) / 2, 1.45f, mine.Center().z};

  GoTo(alone);
  EXPECT_EQ(hub.usehand, near.Owner().Find("Body/FrontButton"));
  GoTo(between);
  // The button entered last takes the marker. Stepping out of its reach must hand it back to the
  // first, which the player never left.
  EXPECT_NE(hub.usehand, near.Owner().Find("Body/FrontButton"));
  GoTo(alone);
  EXPECT_EQ(hub.usehand, near.Owner().Find("Body/FrontButton"));
  EXPECT_EQ(ttt::HandMarker()->objectToFollow, hub.usehand);
  Tap();
  EXPECT_TRUE(near.opened);
}

TEST_F(DoorTest, AnElevatorButtonAnswersByWhereTheCabIs) {
  DoorScript& door = Door("elevatorDoor");
  door.elev = Place("elevator", {0, 0, 41})->GetComponent<Elevator>();
  // With the elevator's component disabled, the test itself says where the cab is: `i` 2 is the
  // far stop, so the first tap calls it and the second finds it on its way. Setting `i` to 1 and
  // `timer` to 0 then puts it here.
  door.elev->SetEnabled(false);
  door.elev->i = 2;
  Frames(1);
  GoTo(kAtTheButton);
  EXPECT_EQ(Tap(), "game.elevator.a3");
  EXPECT_FALSE(door.opened);
  Wait(1.6);
  EXPECT_EQ(Tap(), "game.elevator.a1");
  door.elev->timer = 0;
  door.elev->i = 1;
  EXPECT_EQ(Tap(), "game.elevator.a2");
  EXPECT_TRUE(door.opened);
}

TEST_F(DoorTest, ADoorOpenedForOthersClosesAndLeavesItsPartnerWorking) {
  DoorScript& door = Door();
  DoorScript& partner = Door("Door1", {0, 0, 30.75f});
  door.SecondDoor = partner;
  Frames(1);
  // Soldiers get 7 seconds and the other creature 2. The way must still be clear 0.1 seconds
  // before that and blocked again 1.9 seconds after it.
  for (const auto& [open, seconds] : {std::pair(&DoorScript::OpenNTF, 7), std::pair(&DoorScript::Open049, 2)}) {
    (door.*open)();
    Wait(seconds - 0.1);
    EXPECT_FALSE(Blocks(door));
    Wait(2);
    EXPECT_TRUE(Blocks(door));
  }
  door.UseDoor(false, false);
  EXPECT_TRUE(door.opened && partner.opened);
}

TEST_F(DoorTest, SwitchedOffWhileMovingItComesBackInPlaceWorkingAndStillCloses) {
  DoorScript& door = Door();
  Frames(1);
  door.OpenNTF();
  // Caught with the leaf part of the way. It is away for 10 seconds, longer than the 7 it stays
  // open, yet must come back open with the leaf at its end position, and then close within about 7
  // more.
  Wait(0.3);
  door.Owner().SetActive(false);
  Wait(10);
  door.Owner().SetActive(true);
  Frames(2);
  EXPECT_TRUE(door.en);
  EXPECT_FALSE(Blocks(door));
  EXPECT_NEAR(door.Owner().Find("Body/Leaf")->LocalPosition().x, -1.93, 0.01);
  Wait(7.1);
  EXPECT_FALSE(door.opened || door.ntf);
}

TEST_F(DoorTest, ADoorThatASoldierOpensWhileItIsStillShuttingClosesAgainByItself) {
  DoorScript& door = Door();
  Frames(1);
  door.Force(true);
  Wait(2);
  door.UseDoor(true, false);
  Frames(1);
  // One frame into the closing the door is still busy, which is the moment under test: the
  // soldier's opening must win and still be timed.
  ASSERT_FALSE(door.en);
  door.OpenNTF();
  Wait(2);
  EXPECT_FALSE(Blocks(door));
  Wait(8);
  EXPECT_FALSE(door.opened || door.ntf);
}

TEST_F(DoorTest, OfTwinsOneStaysAndALoneDoorIsSealed) {
  // Two doors share one place and the third stands 1.5 aside. They are held by Ref because one
  // twin will be destroyed, and its Ref then reads as false.
  const Ref<DoorScript> doors[] = {Door(), Door(), Door("Door1", kDoorway + kRight * 1.5f)};
  for (const auto& door : doors) door->DoorGeneration = true;
  // The lone door is opened first, so that sealing it has to shut it as well.
  doors[2]->UseDoor(true, false);
  Frames(1);
  for (const auto& door : doors) door->CDG();
  Wait(2);
  // Unequal means that exactly one twin is left, whichever it is. Its empty code keeps it an
  // ordinary door.
  EXPECT_NE(static_cast<bool>(doors[0]), static_cast<bool>(doors[1]));
  EXPECT_EQ((doors[0] ? doors[0] : doors[1])->keyCode, "");

  EXPECT_EQ(doors[2]->keyCode, "0");
  EXPECT_TRUE(Blocks(*doors[2]));
  std::vector<std::string> looks;
  for (const auto& look : doors[2]->Owner().Find("Body/FrontButton")->GetComponentsInChildren<MeshRenderer>()) {
    if (look->IsRunning()) looks.push_back(look->mesh.Name());
  }
  EXPECT_THAT(looks, testing::ElementsAre("panelKeypad"));
}

TEST_F(DoorTest, TheForestDoorNeedsItsKeyAndMovesThePlayer) {
  Spawn("ZRN860Exit1", "{position: [0, 1.45, 7]}");
  Spawn("ZRN860Exit2", "{position: [0, 1.45, 41]}");
  const Vec3 forest = Spawn("ZRN860SpawnPoint1", "{position: [5, 1.45, 20]}")->Position();
  DoorScript& door = Door("forestDoor");
  Frames(1);
  GoTo(kAtTheButton);
  EXPECT_EQ(Tap(), "game.ds.zrn860.needKey");

  hub.UseKeyCard = -1;
  door.UseDoor(false, false);
  EXPECT_EQ(player->Position(), forest);
  EXPECT_EQ(hub.roomName, "ZRN860");
  EXPECT_EQ(Atmosphere::Current().fogColor, Color::Bytes(0, 40, 50));

  door.key = 3;
  door.UseDoor(true, false);
  // The exits stand at z 7 and 41, so this tells that the second was taken. The door moves the
  // player and never opens.
  EXPECT_EQ(player->Position().z, 41);
  EXPECT_EQ(Atmosphere::Current().fogColor, kBlack);
  EXPECT_FALSE(door.opened);
}

TEST_F(DoorTest, TheComputerSlamsAndTheStatueOpensNowAndThen) {
  DoorScript& door = Door();
  Frames(1);
  testhand& button = *door.GetComponentInChildren<testhand>();
  GoTo(kAtTheButton);
  const auto slams = [&] {
    int count = 0;
    // Each round reopens the door by hand and counts the checks that shut it. The expected 20 and
    // 50 in 2000 are chances of 1 in 100 and 1 in 40, with room for luck.
    for (int entry = 0; entry < 2000; ++entry) {
      door.opened = true;
      button.CheckObstacle();
      count += !door.opened;
    }
    return count;
  };
  EXPECT_EQ(slams(), 0);
  hub.RDCEnabled = true;
  EXPECT_NEAR(slams(), 20, 12);
  hub.RDCUsed = true;
  EXPECT_NEAR(slams(), 50, 17);

  GoTo(kUp * 1.45f);
  door.opened = false;
  button.zrn173 = Spawn("Statue", "{position: [0, 0, 9]}");
  fps = 4;
  // The statue's opening is random too, so it gets up to 500 seconds and the loop ends at the
  // first success.
  for (int check = 0; check < 100 && !door.opened; ++check) Wait(5);
  EXPECT_TRUE(door.opened);
}

}  // namespace
}  // namespace kessfall
