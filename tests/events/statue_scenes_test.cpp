/*
 * Plays the statue's scripted scenes room by room and checks what each leaves behind: the room's
 * progress number, the people and effects under its "Event" object, and whether the statue may
 * move. A test either walks in on an untouched room or resumes one from a chosen number, lets game
 * time pass, then looks again. The number lives in the room's LevelObject, so it has to be written
 * before the player enters.
 */
#include "creatures/statue/statue.h"
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "facility/level_object.h"

namespace kessfall {
namespace {

class StatueScenesTest : public FittedTest {
 protected:
  /// Comes in at the south door, to a room that has got this far.
  void Resume(std::string_view roomName, int progress) {
    // The room may still be switched off at this point, hence the search among inactive objects.
    FindWithTag(roomName, Inactive::kInclude)->GetComponent<LevelObject>()->EventState = progress;
    Enter(roomName, {0, 0, -8});
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  // False for an object that is gone as well as for one that is merely switched off, so callers
  // can't tell the two apart.
  bool Has(std::string_view path) const { return room->Find(path) && room->Find(path)->IsActive(); }
  static ZRN173AI& Statue() { return *FindComponent<ZRN173AI>(); }
};

TEST_F(StatueScenesTest, TheTrenchSetsTheStatueLooseEvenIfThePlayerRunsOff) {
  // Kept apart from `room`, because the checks at the end concern this room after the player has
  // gone to another.
  const Ref<GameObject> start = &Enter("start", {0, 0, -7});
  Do("wait 5");
  EXPECT_FALSE(Statue().canMove);
  EXPECT_FALSE(Body().IsDead());

  Enter("room2nuke", {0, 0, -8});
  Do("wait 5");
  EXPECT_TRUE(Statue().canMove);
  EXPECT_GT(Statue().Position().y, -2);
  EXPECT_EQ(start->GetComponent<LevelObject>()->EventState, 1);
  EXPECT_FALSE(start->Find("Event/Guard"));
}

TEST_F(StatueScenesTest, ARestoreReplaysTheTrenchUntilItIsOver) {
  Enter("start", {0, 0, -7});
  // The first pass saves while the scene is still running and the second after the first has
  // played it out, so the guard is expected back only in the first.
  for (const bool over : {false, true}) {
    Do("save");
    Do("load drive");
    Health::notarget = true;
    Do("wait 0.5");
    // Loading rebuilds the scene, so the room has to be looked up again.
    room = FindWithTag("start");
    EXPECT_NE(Has("Event/Guard"), over);
    Do("wait 10");
    EXPECT_TRUE(Statue().canMove);
  }
}

TEST_F(StatueScenesTest, GoingDownToTheGuardIsDeath) {
  Enter("start", {-1, -4.5f, -7});
  EXPECT_TRUE(Body().IsDead());
}

TEST_F(StatueScenesTest, TheStoreroomEndsWithTheStatueOverABody) {
  Resume("room2closets", 0);
  EXPECT_TRUE(Has("Event/Person"));
  Do("wait 25");
  EXPECT_EQ(Progress(), 6);
  EXPECT_FALSE(Has("Event/Person"));
  EXPECT_TRUE(Statue().canMove);
  EXPECT_LT(Distance(Statue().Position(), room->Find("Event/Corpse")->Position()), 3);
}

TEST_F(StatueScenesTest, AFinishedStoreroomKeepsItsBody) {
  Resume("room2closets", 6);
  EXPECT_TRUE(Has("Event/Corpse"));
  EXPECT_FALSE(Has("Event/Person"));
  EXPECT_FALSE(Statue().canMove);
}

TEST_F(StatueScenesTest, TheLiftTakesTheGuardAndDropsHimBack) {
  Resume("room2elevator", 1);
  const DoorScript& door = *room->Find("ElevatorDoor")->GetComponent<DoorScript>();
  EXPECT_TRUE(Has("Event/Guard"));
  Do("wait 6");
  EXPECT_TRUE(door.opened);
  EXPECT_FALSE(Has("Event/Guard"));
  Do("wait 15");
  EXPECT_EQ(Progress(), 10);
  EXPECT_FALSE(door.opened);
  EXPECT_TRUE(Has("Event/Dropped"));
}

TEST_F(StatueScenesTest, ARestoredLiftGoesOnFromWhereItWas) {
  Resume("room2elevator", 7);
  const DoorScript& door = *room->Find("ElevatorDoor")->GetComponent<DoorScript>();
  EXPECT_TRUE(door.opened);
  EXPECT_FALSE(Has("Event/Guard"));
  Do("wait 10");
  EXPECT_EQ(Progress(), 10);
  EXPECT_FALSE(door.opened);
  EXPECT_TRUE(Has("Event/Dropped"));

  // Starts afresh, so `door` above belongs to the earlier game and the last check looks its door
  // up anew.
  Begin("safe");
  Resume("room2elevator", 4);
  Do("wait 10");
  EXPECT_EQ(Progress(), 4) << "a number that the lift never writes";
  EXPECT_FALSE(Has("Event/Guard"));
  EXPECT_FALSE(room->Find("ElevatorDoor")->GetComponent<DoorScript>()->opened);
}

TEST_F(StatueScenesTest, ATunnelNeverBurstsWhileTheStatueIsHeld) {
  Resume("tunnel2", 0);
  Do("wait 3");
  EXPECT_FALSE(Has("Event/Steam0"));
  EXPECT_TRUE(Statue().canMove);
  EXPECT_LT(Distance(Statue().Position(), room->Position()), 1);
}

TEST_F(StatueScenesTest, ARestoredTunnelGoesByItsNumber) {
  struct Case {
    int progress;
    bool steam, statueHere;
  };
  // Steam comes back for 1 and 2, 3 puts the statue in the room, and 7 does neither.
  for (const Case& each : {Case{1, true, false}, Case{2, true, false}, Case{3, false, true}, Case{7, false, false}}) {
    SCOPED_TRACE(each.progress);
    Begin("safe");
    Resume("tunnel2", each.progress);
    Do("wait 3");
    EXPECT_EQ(Has("Event/Steam0"), each.steam);
    EXPECT_EQ(Distance(Statue().Position(), room->Position()) < 1, each.statueHere);
    // Only 1 moves on, to 2; the cases 2, 3 and 7 keep their numbers.
    EXPECT_EQ(Progress(), each.steam ? 2 : each.progress);
  }
}

}  // namespace
}  // namespace kessfall
