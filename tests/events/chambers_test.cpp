// The chambers of 035 and 049.
#include "creatures/tentacle.h"
#include "creatures/zombie.h"
#include "creatures/zrn049.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/heavy/mask_chamber.h"
#include "events/heavy/ward_049.h"
#include "events/kit/prop_animators.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/render/light_dimmer.h"

namespace kessfall {
namespace {

// Plays the scenes of room035 from the control room. The checks read the room's own state, its
// doors and levers, and the animator clip of the host. Tests that switch the room on by hand,
// without Enter, set `room` themselves.
class MaskChamber : public FittedTest {
 protected:
  static constexpr Vec3 kControlRoom{-5, 0, 0};

  // The state is written before Enter, so that the room already has this progress when the player
  // arrives. The lookup includes inactive objects because the room may still be switched off at
  // that moment.
  void Resume(int progress, const Vec3& at = kControlRoom) {
    FindWithTag("room035", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = progress;
    Enter("room035", at);
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  // Takes the fields of the first component that inspect lists, so it relies on the room's script
  // standing first in that list.
  drive::Json Field(const char* name) { return Do("inspect room035")["components"][0]["fields"][name]; }
  Ref<GameObject> Host() const { return room->Find("Host"); }
  std::string_view HostClip() const { return Host()->GetComponent<Animator>()->CurrentState(); }
  Lever& GasLever() const { return *room->Find("GasLever")->GetComponent<Lever>(); }
  Lever& DoorLever() const { return *room->Find("DoorLever")->GetComponent<Lever>(); }
  DoorScript& Door(std::string_view name) const { return *room->Find(name)->GetComponent<DoorScript>(); }
  // A door counts as working when the hand on its button is linked to a door. This looks at one
  // hand below the door, and at the link only, not at whether the door is open.
  bool Works(std::string_view door) const {
    return static_cast<bool>(Door(door).GetComponentInChildren<testhand>()->door);
  }

  /// Lets the gas in for so long, and shuts it off again.
  void Gas(float seconds) {
    // Use flips the lever, so the gas has to be off when this is called; with the gas on, the two
    // pulls would do the reverse. The short wait at the end lets the room notice the shut-off
    // before a test reads its fields.
    GasLever().Use();
    Do("wait {}", seconds);
    GasLever().Use();
    Do("wait 0.1");
  }
};

// Follows the scene through to the end: the host pleads at the window, the door lever lets it out,
// and everything is handed back to the player once it has gone.
TEST_F(MaskChamber, TalksThePlayerIntoLettingItOut) {
  Resume(0);
  EXPECT_EQ(Progress(), room035::kAwake);
  EXPECT_TRUE(Achievements::instance->Has("035"));
  EXPECT_FALSE(Works("ChamberDoor"));
  Do("wait 20");
  EXPECT_EQ(HostClip(), "plead");
  EXPECT_LT(Distance(Host()->Position(), room->Find("HostSpotWindow")->Position()), 0.2f);

  DoorLever().Use();
  Do("wait 0.5");
  EXPECT_TRUE(Door("ChamberDoor").opened);
  // The second pull shuts the chamber door again, and from here the player is held in: the control
  // room door has no working button and the lever itself can't be used.
  DoorLever().Use();
  Do("wait 0.5");
  EXPECT_FALSE(Door("ChamberDoor").opened);
  EXPECT_FALSE(Door("ControlDoor").opened);
  EXPECT_FALSE(Works("ControlDoor"));
  EXPECT_FALSE(DoorLever().usable);

  Do("wait 20");
  EXPECT_EQ(Progress(), room035::kGone);
  // Host() is empty once the host is gone, so HostClip(), which dereferences it, must not be
  // called after this point.
  EXPECT_FALSE(Host());
  EXPECT_TRUE(Door("ChamberDoor").opened);
  EXPECT_TRUE(Works("ControlDoor"));
  EXPECT_TRUE(Works("ChamberDoor"));
  EXPECT_TRUE(GasLever().usable);
}

TEST_F(MaskChamber, TheDoorLeverDoesNothingBeforeThePlayerComesOrAfterItHasGone) {
  // Both states use the same room object. It is switched on without Enter, since what matters is
  // the lever alone and not a player walking in.
  for (const int progress : {room035::kWaiting, room035::kGone}) {
    FindWithTag("room035", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = progress;
    room = FindWithTag("room035", Inactive::kInclude);
    room->SetActive(true);
    Do("wait 0.2");
    DoorLever().Use();
    Do("wait 0.5");
    EXPECT_FALSE(Door("ChamberDoor").opened) << progress;
    // Puts the lever back, so that the second state starts from the same lever position as the
    // first.
    DoorLever().Use();
  }
}

// The counter goes 0, 1, 3, 3: a short gassing adds one, a long one after it takes the count to
// three and sets killed, and a further long one changes nothing.
TEST_F(MaskChamber, AnswersTwoGassingsAndThenNoMore) {
  Resume(0);
  Do("wait 20");
  Gas(1);
  EXPECT_EQ(Field("gasTimes"), 1);
  EXPECT_FALSE(Field("gased"));
  EXPECT_EQ(HostClip(), "plead");

  Gas(12);
  EXPECT_EQ(Field("gasTimes"), 3);
  EXPECT_TRUE(Field("killed"));
  EXPECT_EQ(HostClip(), "recover");

  // The room itself was never gassed while it was awake.
  EXPECT_FALSE(room->Find("GasVolume")->IsActive());
  Gas(12);
  EXPECT_EQ(Field("gasTimes"), 3);
  EXPECT_EQ(HostClip(), "recover");
}

// The door lever starts the clock. The first speech has to fall between 24 and 26 seconds after
// it, and another 60 seconds bring the count to two and no higher.
TEST_F(MaskChamber, SpeaksOfTheClosetTwiceWhileTheWayIsOpen) {
  Resume(0);
  Do("wait 20");
  DoorLever().Use();
  Do("wait 24");
  EXPECT_EQ(Field("thrustTimes"), 0);
  Do("wait 2");
  EXPECT_EQ(Field("thrustTimes"), 1);
  Do("wait 60");
  EXPECT_EQ(Field("thrustTimes"), 2);
}

// The same 12 seconds of gas that set killed when they follow a short gassing only set gased when
// they come first. Afterwards the open door draws no speech about the closet, even after a minute.
TEST_F(MaskChamber, CollapsingInTheFirstGassingLeavesItBeggingForTheCloset) {
  Resume(0);
  Do("wait 20");
  GasLever().Use();
  Do("wait 12");
  EXPECT_EQ(HostClip(), "collapse");
  EXPECT_TRUE(Field("gased"));
  GasLever().Use();
  DoorLever().Use();
  Do("wait 60");
  EXPECT_EQ(Field("thrustTimes"), 0);
  EXPECT_FALSE(Field("killed"));
  EXPECT_EQ(HostClip(), "recover");
}

TEST_F(MaskChamber, GasLeftOnBeforeThePlayerCameIsAnsweredByNothing) {
  // The room runs without a player here, so the gas lever is already thrown when Resume wakes the
  // scene.
  FindWithTag("room035", Inactive::kInclude)->SetActive(true);
  Do("wait 0.2");
  room = FindWithTag("room035", Inactive::kInclude);
  GasLever().Use();
  Do("wait 0.2");
  EXPECT_TRUE(room->Find("GasVolume")->IsActive());
  Resume(0);
  Do("wait 15");
  GasLever().Use();
  Do("wait 0.2");
  // Shutting off gas that was on from the start must not count as a gassing, though it does clear
  // the gas from the room.
  EXPECT_EQ(Field("gasTimes"), 0);
  EXPECT_FALSE(room->Find("GasVolume")->IsActive());
}

TEST_F(MaskChamber, ARestoreKeepsItsGassingsAndItsPlaceAtTheWindow) {
  Resume(0);
  Do("wait 20");
  Gas(1);
  Do("save");
  Do("load drive");
  Health::notarget = true;
  Do("wait 0.5");
  // The room is looked up again, because the reference held from before the load can't be relied
  // on to name the restored room.
  room = FindWithTag("room035", Inactive::kInclude);
  EXPECT_EQ(Progress(), room035::kAwake);
  EXPECT_EQ(Field("gasTimes"), 1);
  EXPECT_EQ(HostClip(), "plead");
  EXPECT_LT(Distance(Host()->Position(), room->Find("HostSpotWindow")->Position()), 0.2f);
  EXPECT_FALSE(Works("ChamberDoor"));
}

TEST_F(MaskChamber, TheGrowthsComeUpForThePlayerAndGoBackDownInTheGas) {
  Resume(room035::kGone, {3, 0, 6});
  const auto tentacles = room->GetComponentsInChildren<ZRN035Tentacle>();
  // An assertion rather than an expectation: the loops over the list would pass without checking
  // anything if it were empty.
  ASSERT_EQ(tentacles.size(), 2u);
  for (const auto& tentacle : tentacles) EXPECT_TRUE(tentacle->spawned);

  GasLever().Use();
  Do("wait 0.2");
  for (const auto& tentacle : tentacles) EXPECT_FALSE(tentacle->spawned);
  // The gas lever stays thrown while the player leaves and returns, so coming near again must not
  // raise the growths. This last check looks at one of the two.
  Enter("room035", kControlRoom);
  Enter("room035", {3, 0, 6});
  EXPECT_FALSE(room->GetComponentInChildren<room035tentacle>()->spawned);
}

// Works the two levers of room049 and reads the outcome from the ward script, the light level and
// the door buttons. The ward lies 35 below the room's origin, hence the heights in the positions
// used here.
class Ward049 : public FittedTest {
 protected:
  static constexpr Vec3 kGallery{0, -35, -8};

  static room049& Ward() { return *FindComponent<room049>(Inactive::kInclude); }
  Lever& Switch(std::string_view name) const { return *room->Find(name)->GetComponent<Lever>(); }
  Lever& Generator() const { return Switch("Ward/GeneratorLever"); }
  Lever& Elevators() const { return Switch("Ward/ElevatorsLever"); }
  float Light() const { return room->Find("Ward")->GetComponent<LightDimmer>()->level; }
  bool Works(std::string_view door) const {
    return static_cast<bool>(room->Find(door)->GetComponentInChildren<testhand>()->door);
  }
  // A zombie that has not got up yet carries kLying in the RoomID of its LevelObject, so the dead
  // are counted by that value and not by their pose or animation.
  static std::vector<Ref<Zombie049AI>> Lying() {
    std::vector<Ref<Zombie049AI>> lying;
    for (const auto& zombie : FindComponents<Zombie049AI>()) {
      if (zombie->GetComponent<LevelObject>()->RoomID == Zombie049AI::kLying) lying.push_back(zombie);
    }
    return lying;
  }
};

TEST_F(Ward049, GoesDarkAtTheFirstVisitAndTheDeadGetUpAtTheFirstPull) {
  Enter("room049", kGallery);
  EXPECT_TRUE(Ward().first);
  EXPECT_EQ(Lying().size(), 3u);
  EXPECT_FALSE(Works("Ward/TheatreSouthDoor"));
  EXPECT_FALSE(Works("WestElevator/Stop2/Door"));
  // The light fades over time instead of switching, so each change of power is given six seconds
  // before the level is compared. The lamps are separate objects and are checked on their own.
  Do("wait 6");
  EXPECT_LT(Light(), 0.07f);
  EXPECT_FALSE(room->Find("Ward/Lamps")->IsActive());

  Generator().Use();
  EXPECT_TRUE(Lying().empty());
  EXPECT_TRUE(Ward().generatorsEnabled);
  EXPECT_TRUE(Works("Ward/TheatreSouthDoor"));
  // The generator alone revives the theatre door but not the elevators, which hang on the second
  // lever.
  EXPECT_FALSE(Works("WestElevator/Stop2/Door"));
  Do("wait 6");
  EXPECT_GT(Light(), 0.99f);
  EXPECT_TRUE(room->Find("Ward/Lamps")->IsActive());

  // Coming back with only the generator on gives the elevators their buttons until the next pull.
  Enter("start", {0, 0, -1});
  Enter("room049", kGallery);
  EXPECT_TRUE(Works("WestElevator/Stop2/Door"));
  EXPECT_TRUE(room->Find("Ward/Lamps/Lamp3")->GetComponent<LightFlares>()->IsEnabled());
  Elevators().Use();
  EXPECT_TRUE(Works("WestElevator/Stop2/Door"));
  // With the generator off the elevators lose their buttons too, although their own lever is still
  // thrown.
  Generator().Use();
  EXPECT_FALSE(Works("WestElevator/Stop2/Door"));
  EXPECT_FALSE(Works("Ward/MortuaryDoor"));
}

TEST_F(Ward049, LeversThrownBeforeTheFirstVisitWaitForTheNextPull) {
  room = FindWithTag("room049", Inactive::kInclude);
  room->SetActive(true);
  Do("wait 0.2");
  Generator().Use();
  Elevators().Use();
  // Pulls made before the first visit move the levers but leave both flags false, and entering
  // does not make up for them.
  EXPECT_FALSE(Ward().generatorsEnabled);
  EXPECT_FALSE(Ward().elevatorsPowerEnabled);
  Enter("room049", kGallery);
  EXPECT_FALSE(Ward().generatorsEnabled);
  // Back on the way it was: the generator still runs by its lever.
  Elevators().Use();
  EXPECT_TRUE(Ward().generatorsEnabled);
  EXPECT_FALSE(Ward().elevatorsPowerEnabled);
}

TEST_F(Ward049, With049PowerOnComesDownOnceByTheFirstElevatorPassed) {
  Enter("room049", kGallery);
  Generator().Use();
  Elevators().Use();
  // Passing the west elevator with both circuits on brings the creature down there. Passing the
  // east one afterwards must neither add a second creature nor open that door.
  Enter("room049", {-9, -35, -8});
  Do("wait 1");
  EXPECT_TRUE(Ward().zrn049Spawned);
  const auto creatures = FindComponents<ZRN049AI>();
  ASSERT_EQ(creatures.size(), 1u);
  EXPECT_LT(Distance(creatures[0]->Position(), room->Find("WestElevator/Stop2")->Position()), 4);
  EXPECT_TRUE(room->Find("WestElevator/Stop2/Door")->GetComponent<DoorScript>()->opened);

  Enter("room049", {9, -35, 8});
  Do("wait 1");
  EXPECT_EQ(FindComponents<ZRN049AI>().size(), 1u);
  EXPECT_FALSE(room->Find("EastElevator/Stop2/Door")->GetComponent<DoorScript>()->opened);
}

TEST_F(Ward049, ARestoreBringsBackTheCircuitsAndTheirLight) {
  Enter("room049", kGallery);
  Generator().Use();
  Elevators().Use();
  Do("wait 6");
  Do("save");
  Do("load drive");
  Health::notarget = true;
  Do("wait 6");
  room = FindWithTag("room049", Inactive::kInclude);
  EXPECT_TRUE(Ward().first);
  EXPECT_TRUE(Ward().generatorsEnabled);
  EXPECT_TRUE(Ward().elevatorsPowerEnabled);
  // The levers read opposite ways: after one pull each, with both circuits on, the generator lever
  // is up and the elevator lever is down.
  EXPECT_TRUE(Generator().IsUp());
  EXPECT_TRUE(Elevators().IsDown());
  EXPECT_GT(Light(), 0.99f);
  EXPECT_TRUE(Works("WestElevator/Stop2/Door"));
  EXPECT_TRUE(Lying().empty());
}

TEST_F(Ward049, ACatchDownHereIsHandedToTheSquadWhoEndIt) {
  Enter("room049", {2, -35, -8});
  // First the creature reaches for a player who can't be hurt, which must not end in death. Only
  // when godmode is lifted can the catch lead on to the squad.
  Body().godmode = true;
  // The player's position is 1.45 above the floor, so the offset sets the creature on the floor,
  // 1.5 to the side.
  Instantiate(Content::Get<Template>("049"), PlayerObject().Position() + Vec3{1.5f, -1.45f, 0});
  Health::notarget = false;
  Do("wait 3");
  EXPECT_FALSE(Body().IsDead());
  Body().godmode = false;
  // Waits in steps of a second and stops when the squad appears, so that the later waits are
  // counted from about that moment.
  for (int second = 0; second < 6 && !room->Find("CaptureSquad")->IsActive(); ++second) Do("wait 1");
  ASSERT_TRUE(room->Find("CaptureSquad")->IsActive());
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  Do("wait 3");
  // The catch does not kill: three seconds on, the player is alive at the capture spot, and death
  // comes within the 20 seconds after that.
  EXPECT_LT(Distance(PlayerObject().Position(), room->Find("Ward/CapturePlayerSpot")->Position()), 2);
  EXPECT_FALSE(Body().IsDead());
  Do("wait 20");
  EXPECT_TRUE(Body().IsDead());
}

}  // namespace
}  // namespace kessfall
