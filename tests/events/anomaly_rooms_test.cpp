/*
 * Plays through two rooms whose events depend on where the player stands and looks. PitTest moves
 * the player between two pits until a drawn visitor turns up, then checks how it leaves.
 * CoffinTest places the player at set points of the coffin's room and follows the guard's fall and
 * the coffin's hold on the view. Both read the outcome from the scene: active objects, animations,
 * the clip being played and the effects on the player's screen.
 */
#include "devices/fitted_test.h"
#include "facility/level_object.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "player/view/forced_look.h"
#include "player/view/screen_brightness.h"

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
      // The level may have pits of its own, so the one just spawned is taken from the end of the
      // list.
      pits.push_back(FindAllWithTag("room3pit").back());
    }
  }

  /// Onto the catwalk of that pit.
  void GoTo(size_t pit) {
    // The shared helpers and the tests work on `room`, so it has to follow the player to the other
    // pit.
    room = pits.at(pit);
    PlayerObject().SetPosition(room->TransformPoint({0, 1.45f, -1}));
    Do("wait 0.5");
  }

  /// Goes back and forth until that pit shows its figure.
  void WaitForFigure(size_t pit) {
    // Whether a figure comes is a matter of chance on each visit, so this tries again, but ends
    // after 200 rounds instead of hanging.
    for (int visit = 0; visit < 200 && !Figure(pit).IsActive(); ++visit) {
      // A figure in the other pit would keep this one empty, as only one is out at a time.
      Figure(1 - pit).SetActive(false);
      GoTo(1 - pit);
      GoTo(pit);
    }
    // A failed ASSERT leaves just this helper, and the test that called it carries on.
    ASSERT_TRUE(Figure(pit).IsActive());
  }

  GameObject& Figure(size_t pit) const { return *pits.at(pit)->Find("TinBoy"); }
  GameObject& Duck(size_t pit) const { return *pits.at(pit)->Find("Duck"); }
  // Null when nothing lies on the spot, so check it before use.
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
  // Without at least one visitor of each kind the checks in the loop would have passed on empty
  // pits.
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
  // The loop ends as soon as the duck is gone, so whether the tune was heard has to be remembered
  // from one second to the next.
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
  // Leaves and comes back first, so the figure has to be waving on a return as well as on the
  // visit that brought it.
  GoTo(1);
  GoTo(0);
  EXPECT_TRUE(Figure(0).GetComponent<Animator>()->IsPlaying("penpaper_wave"));
  const Ref<ItemScript> drawing = Drawing(0);
  ASSERT_TRUE(drawing);
  // Copied before the tap, which takes the drawing off its spot.
  const std::string id = drawing->prefab;
  EXPECT_TRUE(id.starts_with("1048_"));

  PlayerObject().SetPosition(room->TransformPoint({-0.3f, 1.45f, 3.4f}));
  Do("wait 0.2");
  AimAndTap(*drawing);
  EXPECT_EQ(Carried().back(), id);
  // The screen is looked at a quarter of a second after the tap, while it is still black, and by
  // then the figure must be gone.
  Do("wait 0.25");
  EXPECT_TRUE(ScreenIsBlack());
  EXPECT_FALSE(Figure(0).IsActive());
}

TEST_F(PitTest, AFigureWatchesForItsDrawingOnlyWhileThePlayerIsThere) {
  WaitForFigure(0);
  GoTo(1);
  // Taken away while the player is in the other pit. The figure stays until they return, as it
  // doesn't look for its drawing before that.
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
    // Only the first call enters the room. Later ones just move the player within it, so the guard
    // and the coffin keep their state.
    if (!room) Enter("coffin", floor);
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * 1.45f));
    walker.LookAt(Coffin().Position());
    Do("wait 0.5");
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  GameObject& Coffin() const { return *room->Find("CoffinSpot"); }
  GameObject& Guard() const { return *room->Find("Guard"); }
  // An empty string means silence, whichever clip is still set on the source.
  std::string Saying() const {
    const AudioSource& voice = *Guard().GetComponent<AudioSource>();
    return voice.IsPlaying() ? voice.Clip().Name() : "";
  }
  static LookAtSomePoint& Look() { return *PlayerObject().GetComponentInChildren<LookAtSomePoint>(); }
  static float Brightness() { return PlayerObject().GetComponentInChildren<ScreenBrightness>()->brightness; }
  bool Stares() const { return Look().toLook == &Coffin(); }

  // Floor points in the room's space. The foot of the stairs lies 3.6 below the head, and StandAt
  // adds the 1.45 at which the player's position is held.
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
  // Arrives at the foot a second time, after the line has ended, to show that this doesn't start
  // another.
  StandAt(kStairFoot);
  EXPECT_EQ(Saying(), "") << "he talks once";
  EXPECT_TRUE(body.IsPlaying("idle"));
  EXPECT_EQ(Progress(), 0);

  // Going back up after having been down is what moves EventState from 0 to 1. The same spot did
  // nothing at the start of the test.
  StandAt(kStairHead);
  EXPECT_EQ(Progress(), 1);
  Do("wait 1");
  EXPECT_LT(Distance(Guard().Position(), room->Find("GuardSpotFloor")->Position()), 0.2f);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio");
  // Stands in for the player leaving and coming back, as rooms are switched off and on with their
  // comings and goings.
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
  // Set again after the load, so that no creature cuts the test short.
  Health::notarget = true;
  Do("wait 1");
  // The old reference belongs to the level from before the load, so the room is looked up again.
  room = FindWithTag("coffin");
  EXPECT_EQ(Progress(), 1);
  EXPECT_LT(Distance(Guard().Position(), room->Find("GuardSpotFloor")->Position()), 0.2f);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio");
  // The foot of the stairs makes a living guard talk. With EventState at 1 the radio has to go on
  // instead.
  StandAt(kStairFoot);
  EXPECT_EQ(Saying(), "SFX/Room/895Chamber/GuardRadio") << "the dead don't talk";
}

TEST_F(CoffinTest, OnlyNightVisionLetsTheCoffinHoldTheView) {
  StandAt(kStairFoot);
  Do("wait 2");
  EXPECT_FALSE(Stares());

  Use(Give("nvgoggles"));
  // Read before the stare darkens the screen, as the value that has to come back.
  const float bright = Brightness();
  // Counted from this call, the checks fall at 0.5, 4.5, 7.5 and 9 s, where the last two enclose
  // the end of the stare. Those at 16 and 17.5 s enclose the end of the rest.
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
  // Cuts the stare short about 6.5 s in. The view and the brightness belong to the player and not
  // to the room, so they have to be handed back when it goes off.
  room->SetActive(false);
  Do("wait 0.5");
  EXPECT_FALSE(Stares());
  EXPECT_FLOAT_EQ(Brightness(), bright);
  EXPECT_EQ(FindObject("ZRN895Images", Inactive::kInclude)->GetComponent<Image>()->color.a, 0);
}

}  // namespace
}  // namespace kessfall
