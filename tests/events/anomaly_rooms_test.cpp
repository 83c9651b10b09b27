#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "player/blink.h"
#include "player/forced_look.h"
#include "player/screen_brightness.h"

namespace kessfall {
namespace {

bool ScreenIsBlack() {
  const Ref<Image> cover = FindObject("BlackScreen")->GetComponent<Image>();
  return cover->IsEnabled() && cover->color.a == 1;
}

/// Two pit rooms side by side, far from the facility, and the player going from one to the other.
class PitTest : public FittedTest {
 protected:
  PitTest() {
    for (const float x : {1000.f, 1020.5f}) {
      Do("spawn room3pit {} 0 1000", x);
      pits.push_back(FindAllWithTag("room3pit").back());
    }
  }

  /// Onto the catwalk of that pit.
  void GoTo(size_t pit) {
    room = pits.at(pit);
    PlayerObject().SetPosition(room->TransformPoint({0, 1.45f, -1}));
    Do("wait 0.5");
  }

  /// Goes back and forth until that pit shows its figure.
  void WaitForFigure(size_t pit) {
    for (int visit = 0; visit < 200 && !Figure(pit).IsActive(); ++visit) {
      Figure(1 - pit).SetActive(false);
      GoTo(1 - pit);
      GoTo(pit);
    }
    ASSERT_TRUE(Figure(pit).IsActive());
  }

  GameObject& Figure(size_t pit) const { return *pits.at(pit)->Find("TinBoy"); }
  GameObject& Duck(size_t pit) const { return *pits.at(pit)->Find("Duck"); }
  Ref<ItemScript> Drawing(size_t pit) const {
    return pits.at(pit)->Find("PaperSpot")->GetComponentInChildren<ItemScript>();
  }

  std::vector<Ref<GameObject>> pits;
};

TEST_F(PitTest, OnlyOnePitAtATimeHasAVisitorOfEachKind) {
  int figures = 0, ducks = 0;
  for (int visit = 0; visit < 80; ++visit) {
    GoTo(static_cast<size_t>(visit % 2));
    ASSERT_FALSE(Figure(0).IsActive() && Figure(1).IsActive());
    ASSERT_FALSE(Duck(0).IsActive() && Duck(1).IsActive());
    figures += Figure(0).IsActive() || Figure(1).IsActive();
    ducks += Duck(0).IsActive() || Duck(1).IsActive();
    // Nobody takes the drawing, so the figure would stay for good.
    for (size_t pit : {0u, 1u}) {
      if (Figure(pit).IsActive()) Figure(pit).SetActive(false);
    }
  }
  EXPECT_GT(figures, 0);
  EXPECT_GT(ducks, 0);
}

TEST_F(PitTest, TheDuckPlaysAndThenGoes) {
  for (int visit = 0; visit < 200 && !Duck(0).IsActive(); ++visit) {
    Figure(0).SetActive(false);
    GoTo(1);
    GoTo(0);
  }
  ASSERT_TRUE(Duck(0).IsActive());
  const AudioSource& tune = *Duck(0).GetComponent<AudioSource>();
  EXPECT_EQ(tune.Clip().Name(), "SFX/ZRN/Joke/Saxophone");
  bool played = false;
  for (int second = 0; second < 20 && Duck(0).IsActive(); ++second) {
    Do("wait 1");
    played = played || tune.IsPlaying();
  }
  EXPECT_TRUE(played);
  EXPECT_FALSE(Duck(0).IsActive());
}

TEST_F(PitTest, TakingTheDrawingBlacksTheScreenOutAndTheFigureIsGone) {
  WaitForFigure(0);
  GoTo(1);
  GoTo(0);
  EXPECT_TRUE(Figure(0).GetComponent<Animator>()->IsPlaying("penpaper_wave"));
  const Ref<ItemScript> drawing = Drawing(0);
  ASSERT_TRUE(drawing);
  const std::string id = drawing->prefab;
  EXPECT_TRUE(id.starts_with("1048_"));

  PlayerObject().SetPosition(room->TransformPoint({-0.3f, 1.45f, 3.4f}));
  Do("wait 0.2");
  AimAndTap(*drawing);
  EXPECT_EQ(Carried().back(), id);
  Do("wait 0.25");
  EXPECT_TRUE(ScreenIsBlack());
  EXPECT_FALSE(Figure(0).IsActive());
}

TEST_F(PitTest, AFigureWatchesForItsDrawingOnlyWhileThePlayerIsThere) {
  WaitForFigure(0);
  GoTo(1);
  Destroy(Drawing(0)->Owner());
  Do("wait 1");
  EXPECT_TRUE(Figure(0).IsActive());
  GoTo(0);
  EXPECT_FALSE(Figure(0).IsActive());
}

class CoffinTest : public FittedTest {
 protected:
  /// Onto this point of the room's floor, with the view on the coffin.
  void StandAt(const Vec3& floor) {
    if (!room) Enter("coffin", floor);
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * 1.45f));
    walker.LookAt(Coffin().Position());
    Do("wait 0.5");
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  GameObject& Coffin() const { return *room->Find("CoffinSpot"); }
  GameObject& Guard() const { return *room->Find("Guard"); }
  std::string Saying() const {
    const AudioSource& voice = *Guard().GetComponent<AudioSource>();
    return voice.IsPlaying() ? voice.Clip().Name() : "";
  }
  static LookAtSomePoint& Look() { return *PlayerObject().GetComponentInChildren<LookAtSomePoint>(); }
  static float Brightness() { return PlayerObject().GetComponentInChildren<ScreenBrightness>()->brightness; }
  bool Stares() const { return Look().toLook == &Coffin(); }

  static constexpr Vec3 kStairHead{0, 0, -3}, kStairFoot{0, -3.6f, 3.5f}, kWatchRoom{0, 0, -5.5f};
};

TEST_F(CoffinTest, TheGuardTalksWhenThePlayerComesDownAndFallsWhenHeGoesBack) {
  StandAt(kStairHead);
  Do("wait 3");
  EXPECT_EQ(Saying(), "");

  StandAt(kStairFoot);
  const Animator& body = *Guard().GetComponentInChildren<Animator>();
  EXPECT_TRUE(Saying().starts_with("SFX/Room/895Chamber/GuardIdle")) << Saying();
  EXPECT_TRUE(body.IsPlaying("talk"));
  Do("wait 9");
  StandAt(kStairFoot);
  EXPECT_EQ(Saying(), "") << "he talks once";
  EXPECT_TRUE(body.IsPlaying("idle"));
  EXPECT_EQ(Progress(), 0);

  StandAt(kStairHead);
  EXPECT_EQ(Progress(), 1);
  Do("wait 1");
  EXPECT_LT(Distance(Guard().Position(), room->Find("GuardSpotFloor")->Position()), 0.2f);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio");
  room->SetActive(false);
  room->SetActive(true);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio") << "the radio is still on when the player comes back";
}

TEST_F(CoffinTest, ARestoreDropsAFallenGuardAgainWithHisRadio) {
  StandAt(kStairFoot);
  StandAt(kStairHead);
  ASSERT_EQ(Progress(), 1);
  StandAt(kWatchRoom);
  Do("save");
  Do("load drive");
  Health::notarget = true;
  Do("wait 1");
  room = FindWithTag("coffin");
  EXPECT_EQ(Progress(), 1);
  EXPECT_LT(Distance(Guard().Position(), room->Find("GuardSpotFloor")->Position()), 0.2f);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio");
  StandAt(kStairFoot);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio") << "the dead don't talk";
}

TEST_F(CoffinTest, OnlyNightVisionLetsTheCoffinHoldTheView) {
  StandAt(kStairFoot);
  Do("wait 2");
  EXPECT_FALSE(Stares());

  Use(Give("nvgoggles"));
  const float bright = Brightness();
  StandAt(kStairFoot);
  EXPECT_TRUE(Stares());
  Do("wait 4");
  EXPECT_LT(Brightness(), bright);
  // Eight seconds, as the clock skips a second at each of the two sounds.
  Do("wait 3");
  EXPECT_TRUE(Stares());
  Do("wait 1.5");
  EXPECT_FALSE(Stares());
  EXPECT_FLOAT_EQ(Brightness(), bright);
  Do("wait 7");
  EXPECT_FALSE(Stares()) << "it rests for 8 s";
  Do("wait 1.5");
  EXPECT_TRUE(Stares());
}

TEST_F(CoffinTest, AStareEndsWhenTheRoomIsSwitchedOff) {
  Use(Give("nvgoggles"));
  const float bright = Brightness();
  StandAt(kStairFoot);
  Do("wait 6");
  ASSERT_TRUE(Stares());
  room->SetActive(false);
  Do("wait 0.5");
  EXPECT_FALSE(Stares());
  EXPECT_FLOAT_EQ(Brightness(), bright);
  EXPECT_EQ(FindObject("ZRN895Images", Inactive::kInclude)->GetComponent<Image>()->color.a, 0);
}

/// The corridor of 970, with the player in its south lock.
class CorridorTest : public FittedTest {
 protected:
  CorridorTest() { Enter("room2storage", {-5, 0, -6}); }

  /// Steps into the end of a lock, this far from its middle, and comes out at the other end.
  void Lap(bool south = true, const Vec3& offset = {0.4f, 0, 0.2f}) {
    PlayerObject().SetPosition(room->TransformPoint(Vec3{-5, 1.45f, south ? -7.5f : 7.5f} + offset));
    Do("wait 0.1");
  }

  int& Laps() const { return room->GetComponent<LevelObject>()->EventState; }
  Vec3 PlayerInRoom() const { return room->InverseTransformPoint(PlayerObject().Position()); }
  DoorScript& Door(std::string_view path) const { return *room->Find(path)->GetComponent<DoorScript>(); }
  bool Shows(std::string_view name) const { return room->Find(name)->IsActive(); }
};

TEST_F(CorridorTest, AnEndPutsThePlayerInTheOtherLockWithTheDoorsAsHeLeftThem) {
  Door("SouthLock/Door1").Force(true);
  Do("wait 2");
  Lap(true, {0.4f, 0, 0.2f});
  EXPECT_NEAR(Distance(PlayerInRoom(), {-4.6f, 1.45f, 5.2f}), 0, 0.05f);
  EXPECT_EQ(Laps(), 1);
  EXPECT_TRUE(Achievements::instance->Has("970"));
  // Behind him the door that he came through, ahead the one that he was about to reach.
  EXPECT_TRUE(Door("NorthLock/Door1").opened);
  EXPECT_FALSE(Door("NorthLock/Door0").opened);
  EXPECT_FALSE(Door("SouthLock/Door1").opened);

  Lap(false, {0, 0, -0.2f});
  EXPECT_NEAR(Distance(PlayerInRoom(), {-5, 1.45f, -5.2f}), 0, 0.05f);
  EXPECT_EQ(Laps(), 2);
  EXPECT_TRUE(Door("SouthLock/Door1").opened);
}

TEST_F(CorridorTest, AfterALapTheDoorAheadAnswersItsButton) {
  // Walking on, he comes out in reach of both doors' buttons, and goes out of reach of the one behind him.
  Door("SouthLock/Door1").Force(true);
  PlayerObject().SetPosition(room->TransformPoint({-5, 1.45f, -2}));
  Do("wait 2");
  walker.LookAt(room->TransformPoint({-5, 1.45f, -20}));
  Do("move 0 1");
  for (int step = 0; step < 50 && Laps() == 0; ++step) Do("wait 0.1");
  Do("wait 0.4");
  Do("move 0 0");
  ASSERT_EQ(Laps(), 1);
  ASSERT_LT(PlayerInRoom().z, 5.2f);
  DoorScript& ahead = Door("NorthLock/Door0");
  ASSERT_FALSE(ahead.opened);
  AimAndTap(*ahead.Owner().Find("Body/BackButton")->GetComponent<testhand>());
  EXPECT_TRUE(ahead.opened);
}

TEST_F(CorridorTest, ItemsInTheLocksChangePlacesAndTheRestStay) {
  const Ref<ItemScript> left = LayItem(Content::Get<Template>("key1"), room->TransformPoint({-5.5f, 0.5f, -5.5f}));
  const Ref<ItemScript> middle = LayItem(Content::Get<Template>("key2"), room->TransformPoint({-5, 0.5f, 0}));
  Do("wait 0.2");
  Lap();
  EXPECT_NEAR(Distance(room->InverseTransformPoint(left->Position()), {-5.5f, 0, 7}), 0, 0.05f);
  EXPECT_NEAR(Distance(room->InverseTransformPoint(middle->Position()), {-5, 0, 0}), 0, 0.05f);
  Lap(false);
  EXPECT_NEAR(Distance(room->InverseTransformPoint(left->Position()), {-5.5f, 0, -5.5f}), 0, 0.05f);
}

TEST_F(CorridorTest, TheLapsLeaveTheirMarks) {
  Lap();
  EXPECT_EQ(Carried(), std::vector<std::string>{}) << "the first lap changes nothing";
  for (int cell = 0; cell < 10; ++cell) Give("key1");
  Lap();
  EXPECT_EQ(Carried().size(), 9u) << "the second takes something";

  for (const Ref<CellScript>& cell : Inventory::instance->ics) cell->DeleteItem();
  Laps() = 4;
  Lap();
  EXPECT_FLOAT_EQ(Body().Injuries, 0.3f);

  Laps() = 13;
  Lap();
  EXPECT_EQ(Carried(), std::vector<std::string>{}) << "no documents, nothing to change";
  Give("doc173");
  Laps() = 13;
  Lap();
  const std::vector<std::string> carried = Carried();
  EXPECT_TRUE(std::ranges::find(carried, "doc173") == carried.end() || carried.size() > 1);
  for (const std::string& id : carried) EXPECT_TRUE(id.starts_with("doc")) << id;

  const struct {
    int lap;
    std::string_view shows;
  } kMarks[] = {{9, "Blood"}, {17, "docStrange"}, {24, "Corpse"}, {34, "Stains"}, {49, "RottenCorpse"}};
  for (const auto& mark : kMarks) {
    EXPECT_FALSE(Shows(mark.shows));
    Laps() = mark.lap;
    Lap();
    EXPECT_TRUE(Shows(mark.shows)) << mark.shows;
  }
  EXPECT_FALSE(Shows("Corpse"));
}

TEST_F(CorridorTest, TheGuardStandsForTwoLapsAndTheFliesStay) {
  const AudioSource& flies = *room->Find("Flies")->GetComponent<AudioSource>();
  Laps() = 25;
  Lap();
  EXPECT_TRUE(flies.IsPlaying());
  room->SetActive(false);
  room->SetActive(true);
  EXPECT_TRUE(flies.IsPlaying()) << "the flies are there when the player comes back";
  Laps() = 49;
  for (const bool guard : {true, true, false}) {
    Lap();
    EXPECT_EQ(Shows("Guard"), guard) << Laps();
  }
}

TEST_F(CorridorTest, ARestoreBringsBackWhatTheLapsLeftButTheNote) {
  Laps() = 49;
  Lap();
  ASSERT_TRUE(Shows("Guard"));
  Do("save");
  Do("load drive");
  Health::notarget = true;
  Do("wait 0.5");
  room = FindWithTag("room2storage");
  EXPECT_EQ(Laps(), 50);
  for (const std::string_view name : {"Blood", "Stains", "RottenCorpse", "Guard"}) EXPECT_TRUE(Shows(name)) << name;
  EXPECT_FALSE(Shows("Corpse"));
  EXPECT_FALSE(Shows("docStrange"));
  EXPECT_TRUE(room->Find("Flies")->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace kessfall
