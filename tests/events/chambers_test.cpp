// The chambers of 035 and 049.
#include "creatures/tentacle.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "events/heavy/mask_chamber.h"
#include "facility/level_object.h"
#include "interface/achievements.h"

namespace kessfall {
namespace {

class MaskChamber : public FittedTest {
 protected:
  static constexpr Vec3 kControlRoom{-5, 0, 0};

  void Resume(int progress, const Vec3& at = kControlRoom) {
    FindWithTag("room035", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = progress;
    Enter("room035", at);
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  drive::Json Field(const char* name) { return Do("inspect room035")["components"][0]["fields"][name]; }
  Ref<GameObject> Host() const { return room->Find("Host"); }
  std::string_view HostClip() const { return Host()->GetComponent<Animator>()->CurrentState(); }
  Lever& GasLever() const { return *room->Find("GasLever")->GetComponent<Lever>(); }
  Lever& DoorLever() const { return *room->Find("DoorLever")->GetComponent<Lever>(); }
  DoorScript& Door(std::string_view name) const { return *room->Find(name)->GetComponent<DoorScript>(); }
  bool Works(std::string_view door) const {
    return static_cast<bool>(Door(door).GetComponentInChildren<testhand>()->door);
  }

  /// Lets the gas in for so long, and shuts it off again.
  void Gas(float seconds) {
    GasLever().Use();
    Do("wait {}", seconds);
    GasLever().Use();
    Do("wait 0.1");
  }
};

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
  DoorLever().Use();
  Do("wait 0.5");
  EXPECT_FALSE(Door("ChamberDoor").opened);
  EXPECT_FALSE(Door("ControlDoor").opened);
  EXPECT_FALSE(Works("ControlDoor"));
  EXPECT_FALSE(DoorLever().usable);

  Do("wait 20");
  EXPECT_EQ(Progress(), room035::kGone);
  EXPECT_FALSE(Host());
  EXPECT_TRUE(Door("ChamberDoor").opened);
  EXPECT_TRUE(Works("ControlDoor"));
  EXPECT_TRUE(Works("ChamberDoor"));
  EXPECT_TRUE(GasLever().usable);
}

TEST_F(MaskChamber, TheDoorLeverDoesNothingBeforeThePlayerComesOrAfterItHasGone) {
  for (const int progress : {room035::kWaiting, room035::kGone}) {
    FindWithTag("room035", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = progress;
    room = FindWithTag("room035", Inactive::kInclude);
    room->SetActive(true);
    Do("wait 0.2");
    DoorLever().Use();
    Do("wait 0.5");
    EXPECT_FALSE(Door("ChamberDoor").opened) << progress;
    DoorLever().Use();
  }
}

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
  ASSERT_EQ(tentacles.size(), 2u);
  for (const auto& tentacle : tentacles) EXPECT_TRUE(tentacle->spawned);

  GasLever().Use();
  Do("wait 0.2");
  for (const auto& tentacle : tentacles) EXPECT_FALSE(tentacle->spawned);
  Enter("room035", kControlRoom);
  Enter("room035", {3, 0, 6});
  EXPECT_FALSE(room->GetComponentInChildren<room035tentacle>()->spawned);
}

}  // namespace
}  // namespace kessfall
