/*
 * Checks rooms whose event happens once: that it starts under the right conditions, that it does
 * not repeat, and that a saved or already advanced room comes back in the right state. A test gets
 * its room through Visit, which spawns a separate copy, or Resume, which switches on the
 * facility's own; both write the progress and then place the player through Arrive. `room` and
 * `sight` are shared by the helpers, so `sight` has to be set before either call. Several events
 * involve chance or a rule that spans all copies of a room, and those tests spawn copies until
 * they have the outcome they need.
 */
#include <set>

#include "creatures/zrn966.h"
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "devices/tesla_gate.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/animation/animator.h"
#include "player/blink.h"
#include "player/inventory/world_item.h"

namespace kessfall {
namespace {

// Height of the player's position above the floor. The helpers add it, so tests give points on the
// floor.
constexpr float kRootHeight = 1.45f;

class OneTimeRooms : public FittedTest {
 protected:
  /// Adds a copy far from the facility, which may have none, that has got this far, and puts the player on that point
  /// of its floor, looking at `sight` if there is one.
  void Visit(std::string_view name, const Vec3& floor, int progress = 0, float x = 1000) {
    Do("spawn {} {} 0 1000", name, x);
    // Takes the last copy found for the one just spawned, which matters when a test has spawned
    // several.
    room = FindAllWithTag(name).back();
    room->GetComponent<LevelObject>()->EventState = progress;
    Arrive(floor);
  }

  /// The same in the facility's own copy, whose event has not started yet. With a `sight`, the view has turned to it by
  /// the frame in which the room starts, since an event may look for the player in that frame.
  void Resume(std::string_view name, const Vec3& floor, int progress = 0) {
    room = FindWithTag(name, Inactive::kInclude);
    if (sight) {
      PlayerObject().SetPosition(room->TransformPoint(floor + kUp * kRootHeight));
      walker.LookAt(room->TransformPoint(*sight));
      // One frame with the room still off lets the turned view take effect before SetActive starts
      // the event.
      driver->Frame();
    }
    room->SetActive(true);
    room->GetComponent<LevelObject>()->EventState = progress;
    Arrive(floor);
  }

  void Arrive(const Vec3& floor) {
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * kRootHeight));
    if (sight) walker.LookAt(room->TransformPoint(*sight));
    Do("wait 0.5");
  }

  void Face(const Vec3& inRoom) {
    walker.LookAt(room->TransformPoint(inRoom));
    Do("wait 0.1");
  }

  // Unlike Arrive, leaves the view as it is, even when `sight` is set.
  void MoveTo(const Vec3& floor) {
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * kRootHeight));
    Do("wait 0.3");
  }

  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  bool Has(std::string_view path) const { return room->Find(path) && room->Find(path)->IsActive(); }
  template <class T>
  T& Part(std::string_view path) const {
    return *room->Find(path)->GetComponent<T>();
  }

  void WaitUntil(float seconds, std::string_view what, const std::function<bool()>& condition) {
    // The condition is checked again and again while the game runs, so it may also record what it
    // sees, as the clerk's test does.
    driver->WaitUntil(condition, seconds, what);
  }

  // Point to look at, in the room's own coordinates. It stays set for later visits in the same
  // test until it is overwritten.
  std::optional<Vec3> sight;
};

TEST_F(OneTimeRooms, TheOfficeDoorWaitsUntilNobodyWatchesItAndOpensOnce) {
  sight = Vec3(-0.6f, 2, -2.75f);
  Resume("room2poffices2", {4.8f, 0, -5});
  DoorScript& door = Part<DoorScript>("OfficeDoor");
  Do("wait 6");
  // Progress 1 with the door still shut shows that the event has started and is held back by the
  // player's gaze alone.
  EXPECT_EQ(Progress(), 1);
  EXPECT_FALSE(door.opened);

  Face({4.8f, 2.5f, 9});
  Do("wait 5");
  ASSERT_TRUE(door.opened);
  // Shuts the door by hand. Another 6 s with the player still looking away would let a repeating
  // event open it again.
  door.UseDoor(true, false);
  Do("wait 6");
  EXPECT_FALSE(door.opened);
}

TEST_F(OneTimeRooms, AStartedOfficeDoorIsOpenWhenTheRoomIsRestoredEvenInView) {
  sight = Vec3(-0.6f, 2, -2.75f);
  // The player looks straight at the door, which would hold back a fresh event, so an open door
  // must come from the restored progress.
  Resume("room2poffices2", {0, 0, -8}, 1);
  EXPECT_TRUE(Part<DoorScript>("OfficeDoor").opened);
}

TEST_F(OneTimeRooms, TheGuardTalksUntilThePlayerComesInAndThenTheGhostTakesOver) {
  // Half the washrooms have lost their guard already.
  for (float x = 1000; x == 1000 || (Progress() != 0 && x < 3000); x += 100) Visit("room2toilets", {0, 0, -8}, 0, x);
  // The loop above spawns copies 100 apart, from 1000 to 2900, until one has kept its guard.
  // Testing x == 1000 first lets it in before Progress has a washroom to read. At even odds,
  // twenty copies without a guard come up about once in a million runs.
  ASSERT_EQ(Progress(), 0);
  const AudioSource& voice = Part<AudioSource>("Event/GuardVoice");
  const AudioSource& ghost = Part<AudioSource>("Event/Ghost");
  Do("wait 25");
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.Clip().Name(), "SFX/Character/Guard/SuicideGuard1");
  EXPECT_FALSE(ghost.IsPlaying());

  MoveTo({6, 0, -5});
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(voice.Clip().Name(), "SFX/Character/Guard/SuicideGuard2");
  // The ghost has to start first and the guard fall silent afterwards; both waits fail if their
  // time runs out.
  WaitUntil(6.5f, "the ghost", [&] { return ghost.IsPlaying(); });
  WaitUntil(12, "the guard's end", [&] { return !voice.IsPlaying(); });
}

TEST_F(OneTimeRooms, OnlyAPlayerNearTheGhostEarnsItsAchievement) {
  Visit("room2toilets", {0, 0, -8}, 1);
  const AudioSource& ghost = Part<AudioSource>("Event/Ghost");
  EXPECT_FALSE(Part<AudioSource>("Event/GuardVoice").IsPlaying());
  WaitUntil(6.5f, "the ghost", [&] { return ghost.IsPlaying(); });
  EXPECT_FALSE(Achievements::instance->Has("789"));

  // The player comes near while the joke is already playing. That must not count: the achievement
  // is due when the ghost next starts with the player close by.
  MoveTo({6.5f, 0, 5.5f});
  WaitUntil(10, "the joke's end", [&] { return !ghost.IsPlaying(); });
  EXPECT_FALSE(Achievements::instance->Has("789"));
  WaitUntil(6.5f, "the ghost again", [&] { return ghost.IsPlaying(); });
  EXPECT_TRUE(Achievements::instance->Has("789"));
}

/// The items that lie where the archive may leave them.
std::multiset<std::string> FindsIn(const GameObject& archive) {
  // A multiset, so that two items of the same prefab on different markers count twice. Items are
  // matched to markers by position, within 0.01, and inactive ones are included because the room
  // may be switched off.
  std::multiset<std::string> finds;
  for (const GameObject* marker : archive.Find("Event/Finds")->Children()) {
    for (const Ref<ItemScript>& item : FindComponents<ItemScript>(Inactive::kInclude)) {
      if (Distance(item->Position(), marker->Position()) < 0.01f) finds.insert(item->prefab);
    }
  }
  return finds;
}

TEST_F(OneTimeRooms, TheArchiveIsFilledOnceAndARestoreKeepsWhatItFound) {
  room = FindWithTag("room1archive", Inactive::kInclude);
  // Nothing may lie there before the room first starts; Resume is what sets off the filling.
  EXPECT_TRUE(FindsIn(*room).empty());
  Resume("room1archive", {0, 0, -8});
  const auto finds = FindsIn(*room);
  EXPECT_EQ(Progress(), 1);
  EXPECT_GE(finds.size(), 5u);
  EXPECT_LE(finds.size(), 18u);
  const std::set<std::string> kinds(finds.begin(), finds.end());
  EXPECT_GE(kinds.size(), 3u);

  Do("save");
  Do("load drive");
  Do("wait 0.5");
  room = FindWithTag("room1archive", Inactive::kInclude);
  // Compares which items there are and how many of each, not which marker holds which.
  EXPECT_EQ(FindsIn(*room), finds);
}

TEST_F(OneTimeRooms, TheArenaIsGassedWhile079SpeaksOnce) {
  Resume("testroom", {-7.5f, 0, -8});
  EXPECT_EQ(Progress(), 0);
  const AudioSource& warning = Part<AudioSource>("Warning");

  MoveTo({-7.5f, 0, 0});
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(warning.IsPlaying());
  EXPECT_TRUE(Has("Warning/Gas"));
  EXPECT_GT(FindComponent<Blink>()->BlinkEffectTimer, 0);
  // The clip is measured while its object still exists. After this wait the object is gone, so
  // `warning` must not be used any more.
  Do("wait {}", LengthOf(warning.Clip()));
  EXPECT_FALSE(room->Find("Warning"));
}

TEST_F(OneTimeRooms, RoomsThatHaveHadTheirEventKeepThemOver) {
  const size_t pack = FindComponents<ZRN966AI>(Inactive::kInclude).size();
  Resume("room966", {0, 0, -6}, 1);
  EXPECT_EQ(FindComponents<ZRN966AI>(Inactive::kInclude).size(), pack);

  Visit("testroom", {-7.5f, 0, 0}, 1);
  EXPECT_FALSE(room->Find("Warning"));

  // Looks at the spot where the toy would stand, so that its absence is due to the progress and
  // not to the player looking elsewhere.
  sight = Vec3(5.8f, 2, 3.4f);
  Resume("checkpoint1", {0, 0, 8.5f}, 1);
  EXPECT_FALSE(room->Find("Event/TinBoy"));
  EXPECT_FALSE(Achievements::instance->Has("1048"));
}

TEST_F(OneTimeRooms, OneTunnelJunctionAtMostHasItsGuard) {
  // Checks that a junction shows its guard exactly when its progress is 1, and returns where the
  // guarded ones are. Positions can be compared across a load, while Refs to the old objects might
  // not be.
  const auto guarded = [] {
    std::vector<Vec3> shown;
    for (const Ref<GameObject>& junction : FindAllWithTag("room3tunnel", Inactive::kInclude)) {
      const bool has = junction->GetComponent<LevelObject>()->EventState == 1;
      EXPECT_EQ(junction->Find("Event/Guard")->IsActiveSelf(), has);
      if (has) shown.push_back(junction->Position());
    }
    return shown;
  };
  // Those that draw for him and lose stay undecided. The first to win has him, and those after it give up.
  float x = 1000;
  // First spawns until a junction wins him (1), then goes on until one gives up (2). As x runs on
  // through both passes, no two copies share a place; a junction still at 0 is passed over.
  for (const int decided : {1, 2}) {
    do {
      Visit("room3tunnel", {0, 0, -8}, 0, x += 100);
    } while (Progress() == 0 && x < 5000);
    EXPECT_EQ(Progress(), decided);
  }
  const auto before = guarded();
  ASSERT_EQ(before.size(), 1u);

  Do("save");
  Do("load drive");
  Do("wait 0.5");
  EXPECT_EQ(guarded(), before);
}

TEST_F(OneTimeRooms, The1048WavesAtTheFirstComerAndGoesOnceUnwatched) {
  sight = Vec3(5.8f, 2, 3.4f);
  Resume("checkpoint1", {0, 0, 8.5f});
  const Animator& toy = Part<Animator>("Event/TinBoy");
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(Achievements::instance->Has("1048"));
  EXPECT_EQ(toy.CurrentState(), "hi");
  Do("wait 3");
  EXPECT_EQ(toy.CurrentState(), "idle");
  Do("wait 6");
  ASSERT_TRUE(room->Find("Event/TinBoy"));

  // Until here the toy was in view and stayed. Looking away must be enough to remove it, so `toy`
  // is not used after this.
  Face({0, 2.5f, 30});
  Do("wait 0.2");
  EXPECT_FALSE(room->Find("Event/TinBoy"));
}

TEST_F(OneTimeRooms, TheClerkRunsAtThePlayerIntoTheGateOnlyInTheFirstBay) {
  for (const float end : {-9.0f, 9.0f}) {
    SCOPED_TRACE(end);
    Visit("room2tesla", {0, 0, end});
    GameObject& clerk = *room->Find("Event/Clerk");
    const Tesla& gate = Part<Tesla>("TeslaGate/Gate");
    EXPECT_TRUE(clerk.IsActive());
    // The product is negative when the two are on opposite sides. For end = -9, a clerk at z = 3
    // gives -27 and passes, while z = 2 gives -18 and is too close to the gate.
    EXPECT_LT(end * room->InverseTransformPoint(clerk.Position()).z, -20);  // on the far side of the gate

    float firedAt = 0;
    WaitUntil(3, "the gate", [&] {
      const Vec3 left = room->InverseTransformPoint(clerk.Position());
      // Notes his distance from the middle at the first check that finds the gate no longer ready;
      // zero stands for not yet fired.
      if (!gate.canActivate && firedAt == 0) firedAt = std::abs(left.z);
      return clerk.GetComponent<Animator>()->CurrentState() == "death";
    });
    EXPECT_GT(firedAt, 3.4f);
    EXPECT_LE(firedAt, 4);
    EXPECT_LT(Distance(clerk.Position(), room->Position()), 0.01f);
    EXPECT_EQ(Progress(), 1);

    // Visit overwrites `room`, so the first bay is kept here to be destroyed later. Both must be
    // gone before the next pass, whose bay has to count as the first again.
    const Ref<GameObject> first = room;
    Visit("room2tesla", {0, 0, end}, 0, 1100);
    EXPECT_EQ(Progress(), 2);
    EXPECT_FALSE(Has("Event/Clerk"));
    Destroy(first);
    Destroy(room);
    Do("wait 0.1");
  }
}

TEST_F(OneTimeRooms, ARestoredBayShowsTheClerkWhereHeFell) {
  Visit("room2tesla", {0, 0, -9}, 1);
  const GameObject& clerk = *room->Find("Event/Clerk");
  EXPECT_TRUE(clerk.IsActive());
  EXPECT_LT(Distance(clerk.Position(), room->Position()), 0.01f);
  EXPECT_EQ(clerk.GetComponent<Animator>()->CurrentState(), "death");
  // A gate still ready shows that the fallen clerk has not set it off again.
  EXPECT_TRUE(Part<Tesla>("TeslaGate/Gate").canActivate);
}

}  // namespace
}  // namespace kessfall
