/*
 * Stages the scenes in which ZRN106 or its black pools appear: the junctions, the pipes, the drain
 * and the janitor's end. Several rooms can share the "room3" tag, so the junction tests first give
 * the copies their progress numbers, then enter. From there each test lets time pass and checks
 * the number, the heights of bodies and whether the creature is after the player.
 */
#include "creatures/zrn106.h"
#include "devices/fitted_test.h"
#include "facility/level_object.h"
#include "facility/places.h"

namespace kessfall {
namespace {

class Zrn106ScenesTest : public FittedTest {
 protected:
  /// Gives the first copy of a room one progress and all others another.
  static void SetProgress(std::string_view roomName, int first, int others) {
    // The exchange hands out `first` once and leaves `others` in its place: with 0 and 5, three
    // copies get 0, 5, 5. Which copy counts as first depends on the order of the search.
    for (const Ref<GameObject>& copy : FindAllWithTag(roomName, Inactive::kInclude))
      copy->GetComponent<LevelObject>()->EventState = std::exchange(first, others);
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  static ZRN106AI& Creature() { return *FindComponent<ZRN106AI>(); }
};

TEST_F(Zrn106ScenesTest, TheFirstJunctionDropsABody) {
  Enter("room3", {0, 0, -6});
  EXPECT_GT(room->Find("Event/Victim")->Position().y, 8);
  Do("wait 16");
  EXPECT_EQ(Progress(), 5);
  EXPECT_NEAR(room->Find("Event/Victim")->Position().y, 0, 0.01);
}

TEST_F(Zrn106ScenesTest, TheLastJunctionSwallowsThePlayer) {
  // Leaves a single junction unplayed, which makes it the last.
  SetProgress("room3", 0, 5);
  Enter("room3", {0, 0, -0.8f});
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(PlayerBody().IsEnabled());

  // At the edge of its black, 1.8 from its middle.
  Enter("room3", {0, 0, 1});
  // The body is switched off while the player sinks and is back on by the time of arrival in the
  // other place.
  EXPECT_FALSE(PlayerBody().IsEnabled());
  Do("wait 8.5");
  EXPECT_TRUE(PlayerBody().IsEnabled());
  EXPECT_LT(Distance(PlayerObject().Position(), FindObject(places::kPocketDimension)->Position()), 3);
}

TEST_F(Zrn106ScenesTest, ASinkholeNearbyLeavesAJunctionAsItIs) {
  const std::vector<Ref<GameObject>> junctions = FindAllWithTag("room3", Inactive::kInclude);
  ASSERT_GE(junctions.size(), 2u);
  SetProgress("room3", 1, 5);
  Enter("room3", {0, 0, -6});
  ASSERT_TRUE(room->Find("Event/Sinkhole")->IsActive());

  // With at least two copies, the last one can't be the copy that was given 1.
  const Ref<GameObject> other = junctions.back();
  other->GetComponent<LevelObject>()->EventState = 0;
  // Switched on by hand, since the player is elsewhere. Its event must then remove itself and
  // leave the number at 0, so the scene can still be played later.
  other->SetActive(true);
  other->Find("Event")->SetActive(true);
  Do("wait 0.1");
  EXPECT_EQ(other->GetComponent<LevelObject>()->EventState, 0);
  EXPECT_FALSE(other->Find("Event"));
}

TEST_F(Zrn106ScenesTest, ItTurnsFromThePipesOnlyOnSomeoneNear) {
  Enter("room2pipes", {1, 0, 0}).Find("PipeHaunt")->Send("Spawn106");
  Do("wait 3");
  EXPECT_TRUE(Creature().gotoplayer);

  // Ends the first chase; otherwise its flag could still be set when the second haunting is
  // checked.
  Creature().stop();
  Enter("room2pipes", {-1, 0, 0}).Find("PipeHaunt")->Send("Spawn106");
  Do("wait 6");
  EXPECT_FALSE(Creature().gotoplayer);
  EXPECT_LT(Creature().Position().y, -100);
}

TEST_F(Zrn106ScenesTest, TheDrainCallsItUpUnlessItIsCaptured) {
  // The captured case goes first, before any chase has begun. Going back to "start" in between
  // makes the second visit to the tunnel a fresh entry.
  for (const bool captured : {true, false}) {
    Creature().captured = captured;
    Enter("start", {0, 0, 0});
    Enter("room2tunnel2", {0, -1.2f, 0});
    Do("wait 1");
    // The two flags have to be opposites: captured means no chase, free means a chase.
    EXPECT_NE(Creature().gotoplayer, captured);
  }
}

TEST_F(Zrn106ScenesTest, TheJanitorIsTakenThroughTheFloor) {
  Do("new B");
  Enter("endroom", {0, 0, -6});
  EXPECT_EQ(Progress(), 1);
  Do("wait 7");
  EXPECT_LT(room->Find("Event/Janitor")->Position().y, -3);
  Do("wait 5");
  EXPECT_EQ(Progress(), 5);
  EXPECT_FALSE(room->Find("Event/Janitor"));
}

}  // namespace
}  // namespace kessfall
