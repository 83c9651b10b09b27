/*
 * Walks the player round the looping corridor and checks what each lap does. Lap puts the player
 * into the end of one lock, and the room moves them to the other and counts the lap in its
 * EventState. Laps() hands out that counter by reference, so a test can set it just short of a lap
 * and walk only that one. The lap's effects on doors, items, inventory and props are then read
 * from the room and the player.
 */
#include "devices/door.h"
#include "devices/door_button.h"
#include "devices/fitted_test.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/audio/audio_source.h"
#include "player/inventory/inventory.h"
#include "player/inventory/world_item.h"

namespace kessfall {
namespace {

/// The corridor of 970, with the player in its south lock.
class CorridorTest : public FittedTest {
 protected:
  CorridorTest() { Enter("room2storage", {-5, 0, -6}); }

  /// Steps into the end of a lock, this far from its middle, and comes out at the other end.
  void Lap(bool south = true, const Vec3& offset = {0.4f, 0, 0.2f}) {
    // The move shifts z by 12.5 and keeps x and y. The default offset gives (-4.6, 1.45, -7.3) in
    // the south, which comes out at z 5.2; the north end works the other way round.
    PlayerObject().SetPosition(room->TransformPoint(Vec3{-5, 1.45f, south ? -7.5f : 7.5f} + offset));
    Do("wait 0.1");
  }

  int& Laps() const { return room->GetComponent<LevelObject>()->EventState; }
  Vec3 PlayerInRoom() const { return room->InverseTransformPoint(PlayerObject().Position()); }
  DoorScript& Door(std::string_view path) const { return *room->Find(path)->GetComponent<DoorScript>(); }
  bool Shows(std::string_view name) const { return room->Find(name)->IsActive(); }
};

TEST_F(CorridorTest, AnEndPutsThePlayerInTheOtherLockWithTheDoorsAsHeLeftThem) {
  // An open door makes the exchange visible: its state must pass to the matching door of the other
  // lock, and the south door must be shut afterwards.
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
  // Walks until the lap is counted, for five seconds at most, then a little further, so that the
  // button behind is out of reach before the one ahead is tried.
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
  // Items move by the same 12.5 as the player, from z -5.5 to 7 and back. The one at z 0 lies in
  // neither lock and must stay where it is.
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
  // Fills ten cells, so that the nine left after the second lap show that exactly one item was
  // taken.
  for (int cell = 0; cell < 10; ++cell) Give("key1");
  Lap();
  EXPECT_EQ(Carried().size(), 9u) << "the second takes something";

  for (const Ref<CellScript>& cell : Inventory::instance->ics) cell->DeleteItem();
  // Sets the counter to four, so the next lap is the fifth, the one that injures.
  Laps() = 4;
  Lap();
  EXPECT_FLOAT_EQ(Body().Injuries, 0.3f);

  Laps() = 13;
  Lap();
  EXPECT_EQ(Carried(), std::vector<std::string>{}) << "no documents, nothing to change";
  Give("doc173");
  // The fourteenth lap is walked again, this time with a document to work on. The change may leave
  // doc173 in place, but then there must be more than one item, and whatever is carried has to be
  // a document.
  Laps() = 13;
  Lap();
  const std::vector<std::string> carried = Carried();
  EXPECT_TRUE(std::ranges::find(carried, "doc173") == carried.end() || carried.size() > 1);
  for (const std::string& id : carried) EXPECT_TRUE(id.starts_with("doc")) << id;

  const struct {
    int lap;
    // The numbers are the count before the lap, so Blood appears on lap 10 and RottenCorpse on lap
    // 50.
    std::string_view shows;
  } kMarks[] = {{9, "Blood"}, {17, "docStrange"}, {24, "Corpse"}, {34, "Stains"}, {49, "RottenCorpse"}};
  for (const auto& mark : kMarks) {
    EXPECT_FALSE(Shows(mark.shows));
    Laps() = mark.lap;
    Lap();
    EXPECT_TRUE(Shows(mark.shows)) << mark.shows;
  }
  // Corpse came on lap 25 and must have given way by lap 50.
  EXPECT_FALSE(Shows("Corpse"));
}

TEST_F(CorridorTest, TheGuardStandsForTwoLapsAndTheFliesStay) {
  const AudioSource& flies = *room->Find("Flies")->GetComponent<AudioSource>();
  Laps() = 25;
  Lap();
  EXPECT_TRUE(flies.IsPlaying());
  // Switching the room off and on stands in for the player going away and returning; the sound has
  // to start again by itself.
  room->SetActive(false);
  room->SetActive(true);
  EXPECT_TRUE(flies.IsPlaying()) << "the flies are there when the player comes back";
  Laps() = 49;
  // These are laps 50, 51 and 52: the guard stands for the first two and is gone on the third.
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
  // Blood and Stains belong to laps 10 and 35, which this test skips by setting the counter, so
  // the saved count has to be enough to bring them back.
  for (const std::string_view name : {"Blood", "Stains", "RottenCorpse", "Guard"}) EXPECT_TRUE(Shows(name)) << name;
  EXPECT_FALSE(Shows("Corpse"));
  EXPECT_FALSE(Shows("docStrange"));
  EXPECT_TRUE(room->Find("Flies")->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace kessfall
