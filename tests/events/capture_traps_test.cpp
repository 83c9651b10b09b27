// The rooms that hold the player and kill them on a timeline: the dark tin boy, the unfinished score and the likeness.
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "devices/lever.h"
#include "facility/level_object.h"
#include "facility/tags.h"
#include "persistence/save_load.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Shared readings for the three traps. Each trap keeps its progress in the room or in a component
// there, while its hold shows on the player: the body is disabled, saving is blocked and the view
// is tied to an object.
class CaptureTrapsTest : public FittedTest {
 protected:
  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  static bool CanSave() { return FindComponent<SaveLoad>()->canSave; }
  static bool Held() { return !PlayerBody().IsEnabled(); }
  // The cause is compared as localized text, so a death from anything else doesn't pass.
  static bool DiedOf(std::string_view key) { return Body().HasDied() && Body().deathMSG == Localized(key); }
  /// A run-time field of the one live component of that class.
  template <class T = bool>
  T Field(std::string_view component, std::string_view name) {
    return Do("inspect {}", component)["components"][0]["fields"][name].get<T>();
  }
  /// Runs the game in tenths of a second until `done` holds, for at most `seconds`.
  template <class Predicate>
  bool Await(Predicate done, float seconds) {
    // `done` is asked before each wait, so a condition that holds already costs no game time, and
    // once more after the last.
    for (; seconds > 0 && !done(); seconds -= 0.1f) Do("wait 0.1");
    return done();
  }
  static bool HintsOneOf(std::string_view prefix, int first, int last) {
    // Both ends count: 1 and 3 try the hints ending in 1, 2 and 3.
    for (int i = first; i <= last; ++i) {
      if (Hints(fmt::format("{}{}", prefix, i))) return true;
    }
    return false;
  }
  float DistanceTo(std::string_view path) const {
    return Distance(PlayerObject().Position(), room->Find(path)->Position());
  }
};

// The dark tin boy, in a corridor whose draw armed it.
class TinBoyTrap : public CaptureTrapsTest {
 protected:
  TinBoyTrap() {
    // The corridor may still be switched off, hence kInclude. The state is set before the player
    // enters, in place of the draw that would have armed the trap.
    FindWithTag("room2", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = kArmed;
    Enter("room2", {0, 0, -8});
  }

  bool Armed() const {
    // The trap's objects are gone once it is disarmed, so each lookup is checked before it is
    // used. TinBoy being there also means that Event is.
    return room->Find("Event/TinBoy") && room->Find("Event/TinBoy")->IsActive() &&
           room->Find("Event")->GetComponent<BoxCollider>()->IsEnabled();
  }
  void StepOut() { WalkTo({0, 0, -12.5f}); }
  void SaveAndComeBack() {
    Do("save");
    Do("load drive");
    // The load doesn't keep this, so it is set again before the player goes back. Enter then
    // points `room` at the restored corridor.
    Health::notarget = true;
    Do("wait 1");
    Enter("room2", {0, 0, -8});
  }

  // The values of the room's EventState, which is saved with the game. That is how a restored trap
  // knows whether it is gone, armed or running.
  static constexpr int kGone = 1, kArmed = 2, kCaught = 3;
};

TEST_F(TinBoyTrap, WhoeverStaysFiveSecondsDies23SecondsLaterWhereverTheyGo) {
  EXPECT_TRUE(Armed());
  // Still armed at 4.3 s and caught within the next one, which puts the catch at about five.
  Do("wait 4.3");
  EXPECT_EQ(Progress(), kArmed);
  ASSERT_TRUE(Await([&] { return Progress() == kCaught; }, 1));
  EXPECT_TRUE(Hints("game.events.newroom2.a8"));

  // Moves to the far end of the corridor, which must not stop the countdown. From here 8.5 + 10 =
  // 18.5 s pass with the player alive, and 4.5 more make the 23 that kill.
  Enter("room2", {0, 0, 9.8f});
  Do("wait 8.5");
  EXPECT_TRUE(HintsOneOf("game.events.newroom2.a", 1, 3));
  Do("wait 10");
  EXPECT_TRUE(HintsOneOf("game.events.newroom2.a", 4, 7));
  EXPECT_FALSE(Body().HasDied());
  Do("wait 4.5");
  EXPECT_TRUE(DiedOf("game.events.newroom2.death"));
}

TEST_F(TinBoyTrap, LeavingWithinFiveSecondsDisarmsItForGood) {
  Do("wait 1.5");
  StepOut();
  Do("wait 4");
  // The whole Event object has to be gone, not just switched off, and kGone keeps it from coming
  // back with a save.
  EXPECT_FALSE(room->Find("Event"));
  EXPECT_EQ(Progress(), kGone);

  SaveAndComeBack();
  // Longer than the 5 s to a catch and the 23 s to death together.
  Do("wait 30");
  EXPECT_FALSE(Body().HasDied());
  EXPECT_FALSE(room->Find("Event"));
}

TEST_F(TinBoyTrap, ComingBackAndLeavingAgainStopsTheCountdown) {
  Do("wait 5.5");
  ASSERT_EQ(Progress(), kCaught);
  StepOut();
  // Leaving once after the catch is not enough. The player has to be out, come back and leave
  // again before the countdown stops.
  Do("wait 1");
  Enter("room2", {0, 0, -8});
  StepOut();
  // Outlasts the 23 s that the countdown would have needed.
  Do("wait 25");
  EXPECT_FALSE(Body().HasDied());
  EXPECT_FALSE(room->Find("Event"));
}

TEST_F(TinBoyTrap, ARestoredTrapIsStillArmedAndCatches) {
  Do("wait 1");
  SaveAndComeBack();
  EXPECT_TRUE(Armed());
  // Covers the full five seconds, so the catch is due even if the restored trap counts from zero.
  Do("wait 6");
  EXPECT_EQ(Progress(), kCaught);

  Do("save");
  // This time the player doesn't enter again: the saved kCaught alone has to carry the countdown
  // on to the death.
  Do("load drive");
  Do("wait 25");
  EXPECT_TRUE(DiedOf("game.events.newroom2.death"));
}

// The unfinished score, whose pull starts in the lobby before its cellar.
class UnfinishedScore : public CaptureTrapsTest {
 protected:
  void ComeDown() { Enter("room012", {8, -5, 7}); }
  AudioSource& Music() const { return *room->Find("Pull")->GetComponent<AudioSource>(); }
  DoorScript& CellarDoor() const { return *room->Find("CellarDoor")->GetComponent<DoorScript>(); }
  /// What the player's legs make of the speeds that the room sets.
  float Pace() { return Field<float>("FirstPersonController", "speedd"); }
};

TEST_F(UnfinishedScore, ItDrawsAStillPlayerInAndKillsThemAfter85Seconds) {
  ComeDown();
  EXPECT_TRUE(CellarDoor().opened);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_TRUE(Shows(Localized("game.achievements.012")));
  // The waits come to 9 + 14 + 20 + 52 = 95 s, which leaves room for a capture within the first 9
  // and the 85 that follow it.
  Do("wait 9");
  EXPECT_LT(DistanceTo("ScorePoint"), 0.7f);
  EXPECT_TRUE(Held());
  EXPECT_FALSE(CanSave());
  EXPECT_EQ(FindComponent<LookAtSomePoint>()->toLook.Get(), room->Find("Score").Get());

  Do("wait 14");
  EXPECT_TRUE(Hints("game.events.room012.a1"));
  Do("wait 20");
  EXPECT_GE(Body().Injuries, 1.5f);
  Do("wait 52");
  EXPECT_TRUE(DiedOf("game.events.room012.death"));
  // Saving was blocked during the hold and has to be given back even when it ends in death.
  EXPECT_TRUE(CanSave());
}

TEST_F(UnfinishedScore, WalkingTenAwayFreesThePlayerButNotFromTheMusic) {
  ComeDown();
  walker.LookAt(room->TransformPoint({8.4f, -2, -4}));
  Do("move 0 1");
  Do("wait 0.5");
  // The pull halves the pace, from the 3 that is read again once the player has got away.
  EXPECT_FLOAT_EQ(Pace(), 1.5f);
  WalkTo({8.4f, 0, -7});
  Do("move 0 0");
  Do("wait 3");
  EXPECT_FALSE(Field("room012", "active"));
  EXPECT_FLOAT_EQ(Pace(), 3);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_GT(DistanceTo("PullPoint"), 10);
  // The lobby's trigger has to be on again after the escape, although the pull itself has ended.
  EXPECT_TRUE(room->Find("Pull/Lobby")->GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(UnfinishedScore, NothingHappensWhileRemoteDoorControlIsOff) {
  // Turned before the player comes down, and inactive levers are included because theirs may be in
  // a room that is switched off. At maxRotation the door control is off, so the cellar stays shut
  // and the pull never starts.
  for (const Ref<Lever>& lever : FindComponents<Lever>(Inactive::kInclude)) {
    if (lever->ccont) lever->SetAngle(lever->maxRotation);
  }
  ComeDown();
  Do("wait 3");
  EXPECT_FALSE(CellarDoor().opened);
  EXPECT_FALSE(Field("room012", "active"));
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(UnfinishedScore, TheRingPausesThePullAndTheWriting) {
  ComeDown();
  Gear().WearRing(true);
  const Vec3 before = PlayerObject().Position();
  Do("wait 3");
  EXPECT_LT(Distance(PlayerObject().Position(), before), 0.1f);

  Gear().WearRing(false);
  Do("wait 9");
  ASSERT_TRUE(Held());
  Gear().WearRing(true);
  // More than the 85 s that kill, so the clock has to stand still while the ring is worn. The hold
  // itself remains, and 86 s without the ring are enough for whatever was left.
  Do("wait 90");
  EXPECT_FALSE(Body().HasDied());
  EXPECT_TRUE(Held());
  Gear().WearRing(false);
  Do("wait 86");
  EXPECT_TRUE(DiedOf("game.events.room012.death"));
}

TEST_F(UnfinishedScore, APlayerWhoCannotDieIsLetGo) {
  Body().godmode = true;
  ComeDown();
  // One second past the point where the test above expects the death. The body, saving and the
  // view all have to be released without it.
  Do("wait 96");
  EXPECT_FALSE(Held());
  EXPECT_TRUE(CanSave());
  EXPECT_EQ(FindComponent<LookAtSomePoint>()->toLook, nullptr);
}

// The likeness, seen through the open door of its gallery.
class Likeness : public CaptureTrapsTest {
 protected:
  Likeness() {
    goggles = &Give("nvgoggles");
    Enter("room2test1074", {0, 0, 0});
    // The door can be reached only after Enter has set `room`. The 2 s let it open, as the
    // likeness works on a player who sees it through the doorway.
    GalleryDoor().UseDoor(true, false);
    Do("wait 2");
  }

  DoorScript& GalleryDoor() const { return *room->Find("GalleryDoor")->GetComponent<DoorScript>(); }
  // Both pictures are checked, so having the two of them on at once doesn't count as bare.
  bool ShowsBare() const { return room->Find("Canvas/Bare")->IsActive() && !room->Find("Canvas/Lure")->IsActive(); }
  void LookAtIt() {
    walker.LookAt(room->Find("Canvas")->Position());
    Do("wait 0.1");
  }
  static bool Gazing() { return FindComponent<LookAtSomePoint>()->toLook != nullptr; }
  void ToggleGoggles() {
    Use(*goggles);
    // Tab shuts the inventory that using the goggles leaves open, so that the player can look
    // around again.
    Do("key Tab");
  }

  Ref<CellScript> goggles;
};

TEST_F(Likeness, ItDrawsTheOneWhoLooksAndDescribesThemFor77Seconds) {
  LookAtIt();
  EXPECT_TRUE(Gazing());
  Do("wait 1.5");
  const Vec3 seen = PlayerObject().Position();
  // No input is given during this second, so any way covered is the pull's doing.
  Do("wait 1");
  EXPECT_GT(Distance(PlayerObject().Position(), seen), 0.5f);
  ASSERT_TRUE(Await(Held, 7));
  EXPECT_FALSE(CanSave());
  ASSERT_FALSE(Field("room2test1074", "secretEgg"));

  // Each line moves the clock on to the end of its second, so the course is shorter than its marks.
  EXPECT_TRUE(Await([] { return Hints("game.events.room2test1074.a1"); }, 4));
  // Waits for each mark instead of a fixed time, since the lines shift the clock. From the capture
  // on, the limits add up to 4 + 66 + 5 + 3 = 78 s.
  ASSERT_TRUE(Await([] { return Hints("game.events.room2test1074.a9"); }, 66));
  EXPECT_TRUE(Await([] { return Body().Injuries > 3; }, 5));
  // The wounds pass 3 before the death, so there has to be a moment when the player is badly hurt
  // but alive.
  EXPECT_FALSE(Body().HasDied());
  EXPECT_TRUE(Await([] { return Body().HasDied(); }, 3));
  EXPECT_TRUE(DiedOf("game.events.room2test1074.death"));
  EXPECT_TRUE(CanSave());
}

TEST_F(Likeness, AStepOfTheirOwnHoldsThePullBack) {
  LookAtIt();
  Do("wait 2.5");
  const float pulledTo = DistanceTo("ViewingSpot");
  // With the view on the canvas this walks straight back. The player has to gain more than 1 on
  // the pull in 2 s, while the gaze stays on the likeness.
  Do("move 0 -1");
  Do("wait 2");
  Do("move 0 0");
  EXPECT_GT(DistanceTo("ViewingSpot"), pulledTo + 1);
  EXPECT_TRUE(Gazing());
}

TEST_F(Likeness, NightVisionShowsItBareAndBreaksItsHoldEvenAfterTheCapture) {
  LookAtIt();
  // Long enough for the capture, so the goggles are tried on a player who is already held and not
  // just drawn.
  Do("wait 9");
  ASSERT_TRUE(Held());
  ToggleGoggles();
  Do("wait 0.5");
  EXPECT_FALSE(Held());
  EXPECT_TRUE(CanSave());
  EXPECT_FALSE(Gazing());
  EXPECT_TRUE(ShowsBare());

  // With the goggles off the lure is back, and a new look is enough to be caught by it again.
  ToggleGoggles();
  LookAtIt();
  EXPECT_FALSE(ShowsBare());
  EXPECT_TRUE(Gazing());
}

TEST_F(Likeness, ClosingTheDoorBreaksTheHold) {
  LookAtIt();
  Do("wait 3");
  // The same call that opened the door in the constructor shuts it now, in the middle of the pull.
  GalleryDoor().UseDoor(true, false);
  Do("wait 3");
  EXPECT_FALSE(Gazing());
  EXPECT_FALSE(Field("room2test1074", "moveToObject"));
  EXPECT_FALSE(Held());
}

TEST_F(Likeness, APlayerWhoCannotDieIsLetGo) {
  Body().godmode = true;
  LookAtIt();
  ASSERT_TRUE(Await(Held, 10));
  // CanSave is false during the hold, so its return marks the end of the course, here without a
  // death.
  EXPECT_TRUE(Await(CanSave, 75));
  EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace kessfall
