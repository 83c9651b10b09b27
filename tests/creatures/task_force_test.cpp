/*
 * Steps game time to check how a squad of soldiers finds its way, fights, boxes a statue and is
 * announced. Tests on the playground place soldiers, way points and creatures, then send the squad
 * in with BringInTaskForce or enable one soldier directly, and poll public state until it changes
 * or time runs out. The scenarios at the end work a whole facility through text commands instead.
 */
#include "creatures/task_force/task_force.h"

#include <set>

#include "creatures/statue/statue.h"
#include "creatures/task_force/announcer.h"
#include "creatures/task_force/old_soldier.h"
#include "creatures/task_force/soldier.h"
#include "creatures/way_point.h"
#include "creatures/zombie.h"
#include "devices/device_test.h"
#include "devices/door.h"
#include "facility/grid.h"
#include "facility/places.h"
#include "facility/tags.h"
#include "platform/navigation/nav_agent.h"
#include "player/health.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

class TaskForceTest : public DeviceTest {
 protected:
  TaskForceTest() { fps = 20; }
  // The flag is static and outlives the fixture, so without this reset a test that sets it would
  // leave soldiers ignoring the player in the next one.
  ~TaskForceTest() override { Health::notarget = false; }

  NTFAI_improved& Soldier(const Vec3& position, float yaw) {
    return *Place("mtf2", position, yaw)->GetComponent<NTFAI_improved>();
  }

  NTFWayPoint& WayPoint(const Vec3& position) {
    const Ref<GameObject> point = CreateObject("WayPoint");
    point->SetPosition(position);
    return *point->AddComponent<NTFWayPoint>();
  }

  /// Whether it came true in time.
  bool Within(double seconds, const auto& condition) {
    // The condition is tested before each half second, so one that already holds costs no time.
    // Within(2, ...) looks at 0, 0.5, 1, 1.5 and 2 seconds. It is evaluated once more for the
    // result, so it must have no side effects.
    for (double waited = 0; waited < seconds && !condition(); waited += 0.5) Wait(0.5);
    return condition();
  }

  /// The clips that the announcer begins in that time.
  std::vector<std::string> Listen(int seconds) {
    std::vector<std::string> heard;
    AudioSource& speaker = *announcer.GetComponent<AudioSource>();
    for (int second = 0; second < seconds; ++second) {
      Wait(1);
      // std::size counts the literal's closing null, 18 for 17 letters, which also drops the slash
      // after the folder: "SFX/Character/MTF/AnnouncAfter1" becomes "AnnouncAfter1".
      if (speaker.IsPlaying()) heard.push_back(speaker.Clip().Name().substr(std::size("SFX/Character/MTF")));
      // Stopping the clip makes it count once, in the second it was noticed. Left playing, a long
      // one would be listed again every second.
      speaker.Stop();
    }
    return heard;
  }

  NTFAnnouncment& announcer =
      *Spawn("Announcer", "{AudioSource: {}, NTFAnnouncment: {audio: .}}")->GetComponent<NTFAnnouncment>();
};

TEST_F(TaskForceTest, TheSquadOpensDoorsGivesUpOnAPointOutOfReachAndStandsApart) {
  Health::notarget = true;
  player->SetPosition({0, 1.45f, -9});
  Place("Door1", {0, 0, 10.25f});
  Place("taskForce", Vec3(0));
  // Twelve units below the floor no route reaches this point, so its `stop` can come true only by
  // being given up. The goal lies beyond the closed door at z 10.25.
  const NTFWayPoint& underground = WayPoint({0, -12, 2});
  const NTFWayPoint& goal = WayPoint({0, 0, 20});
  BringInTaskForce();

  EXPECT_TRUE(Within(10, [&] { return underground.stop; }));
  ASSERT_TRUE(Within(60, [&] { return goal.stop; }));
  const auto squad = FindComponents<NTFAI_improved>();
  // The index wraps round, so three soldiers are compared as 0-1, 1-2 and 2-0, which covers every
  // pair.
  for (size_t i = 0; i < squad.size(); ++i)
    EXPECT_GT(Distance(squad[i]->Position(), squad[(i + 1) % squad.size()]->Position()), 0.9f);
}

TEST_F(TaskForceTest, ASoldierShootsOnlyOnceSentInAndOnlyWhatIsBeforeHim) {
  NTFAI_improved& soldier = Soldier({0, 0, 5}, 180);
  Wait(3);
  // He faced the player for three seconds without orders. He is turned away before the call, so
  // that no frame passes in which he is both sent in and looking at the player.
  soldier.Owner().SetRotation({});
  BringInTaskForce();
  Wait(2);
  EXPECT_FALSE(soldier.playerDetected);
  EXPECT_EQ(Health::instance->Injuries, 0);

  soldier.Owner().SetRotation(Yaw(180));
  ASSERT_TRUE(Within(6, [] { return Health::instance->IsDead(); }));
  EXPECT_EQ(Health::instance->deathMSG, "game.ntf.death1");
  EXPECT_FALSE(soldier.Owner().Find("Figure/Muzzle/Flash")->IsActive());
}

TEST_F(TaskForceTest, TheSquadHoldsBoxesAndTowsTheStatue) {
  Health::notarget = true;
  ZRN173AI& statue = *Place("173", {0, 0, 24})->GetComponent<ZRN173AI>();
  statue.canMove = true;
  Place("taskForce", {0, 0, 13});
  BringInTaskForce();
  EXPECT_TRUE(Within(2, [&] { return !statue.canMove; }));
  ASSERT_TRUE(Within(60, [&] { return statue.captured; }));
  EXPECT_EQ(Listen(1), std::vector<std::string>{"Announc173Contain"});
  for (const auto& soldier : FindComponents<NTFAI_improved>()) EXPECT_TRUE(soldier->zrn173Captured);

  // The point is created only after the capture, which gives the squad somewhere to go with the
  // statue in tow. It has to travel from about z 24 to beyond 40.
  WayPoint({0, 0, 44});
  EXPECT_TRUE(Within(40, [&] { return statue.Position().z > 40; }));
  EXPECT_NEAR(statue.Position().y, 1, 0.05f);
  // A warp to the spot where it already is must not set a boxed statue free to move.
  statue.Warp(statue.Position(), true);
  EXPECT_FALSE(statue.canMove);
}

TEST_F(TaskForceTest, ASoldierRestoredOnHisWayToTheStatueGoesOnToBoxIt) {
  Health::notarget = true;
  const ZRN173AI& statue = *Place("173", {0, 0, 44})->GetComponent<ZRN173AI>();
  NTFAI_improved& soldier = Soldier({0, 0, 20}, 0);
  // These flags stand in for a restored save: he has noticed the statue 24 units away and is after
  // it. He is enabled directly, without the call that normally sends the squad in.
  soldier.zrn173Detected = soldier.zrn173OnMe = true;
  soldier.SetEnabled(true);
  EXPECT_TRUE(Within(60, [&] { return statue.captured; }));
}

TEST_F(TaskForceTest, ASoldierWarnsAZombieAndThenShootsItDown) {
  Health::notarget = true;
  const auto zombie = Place("zrn0492", {0, 0, 24})->GetComponent<Zombie049AI>();
  Soldier({0, 0, 19}, 0).SetEnabled(true);
  // The warning has to last: the zombie, five units ahead, is still up after 6 seconds and must be
  // down by 10.
  Wait(6);
  EXPECT_TRUE(zombie->IsEnabled());
  EXPECT_TRUE(Within(4, [&] { return !zombie->IsEnabled(); }));
}

TEST_F(TaskForceTest, ASoldierFleesToAPointSomeWayOff) {
  Health::notarget = true;
  NTFAI_improved& soldier = Soldier({0, 0, 20}, 0);
  WayPoint({0, 0, 15});
  WayPoint({0, 0, 41});
  BringInTaskForce();
  Frames(1);
  soldier.RunFromZRN(nullptr);
  Wait(0.8);
  // The points lie 5 units behind him and 21 ahead. A speed of +7 along z means that he chose the
  // far one, since running to the near one would make it negative.
  EXPECT_NEAR(soldier.GetComponent<NavAgent>()->Velocity().z, 7, 0.1f);
}

TEST_F(TaskForceTest, TheAnnouncementsRunFromTheArrivalToTheLastWord) {
  fps = 3;
  BringInTaskForce();
  EXPECT_TRUE(Listen(98).empty());
  // A second call while the sequence is running must neither restart it nor double its clips.
  BringInTaskForce();
  const std::vector<std::string> heard = Listen(500);
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_EQ(heard[0], "AnnouncAfter1");
  EXPECT_EQ(heard[1], "AnnouncAfter2");
  // Entries 2 to 5 may come in whatever order. Four entries that form a set of four names also
  // prove that none was repeated.
  EXPECT_EQ(std::set(heard.begin() + 2, heard.end() - 1),
            (std::set<std::string>{"ThreatAnnounc1", "ThreatAnnounc2", "ThreatAnnounc3", "ThreatAnnouncPossession"}));
  EXPECT_EQ(heard[6], "ThreatAnnouncFinal");
}

TEST_F(TaskForceTest, RestoredAnnouncementsGoOnAndAreLostInTheForest) {
  fps = 3;
  BringInTaskForce();
  // One flag is left false, as if the save had been made late in the sequence, so the earlier
  // clips must not be heard again.
  announcer.runned = {true, true, true, true, true, false};
  announcer.LoadSave();
  EXPECT_EQ(Listen(52), std::vector<std::string>{"ThreatAnnouncPossession"});
  hub.roomName = places::kForest;
  EXPECT_TRUE(Listen(60).empty());
  // The flag is set although the minute in the forest was silent: what falls due there is spent,
  // not put off.
  EXPECT_TRUE(announcer.runned[5]);
}

TEST_F(TaskForceTest, TheOlderSoldierRestsEachPointThatHeReachesAndBoxesTheStatue) {
  Health::instance->Owner().SetPosition({8, 1.45f, -8});
  const Ref<GameObject> soldier = Spawn("Soldier", R"({position: [0, 0, 20], NavAgent: {}, AudioSource: {},
      NTFAI: {shootSource: ., voiceSource: .}, children: {Eyes: {position: [0, 2.5, 0], Camera: {output: none}}}})");
  const Ref<GameObject> point = Spawn("Point", "{tag: ZRN173Teleport, position: [0, 0, 24]}");
  Spawn("Next", "{tag: ZRN173Teleport, position: [0, 0, 41]}");
  // Reaching a point takes its tag away, which sends him on to the next one. The tag must be back
  // within 31 seconds of this moment, 10 waited and 21 polled.
  ASSERT_TRUE(Within(15, [&] { return !point->HasTag(tags::kStatuePoint); }));
  Wait(10);
  EXPECT_GT(soldier->Position().z, 35);
  EXPECT_TRUE(Within(21, [&] { return point->HasTag(tags::kStatuePoint); }));

  const Ref<GameObject> statue = Place("173", soldier->Position() + kRight * 1.5f);
  EXPECT_TRUE(Within(200, [&] { return statue->Name() == "ZRN173_Captured"; }));
}

using TaskForceScenario = ScenarioTest;

TEST_F(TaskForceScenario, ArrivesWithThePlayerInTheEntranceZoneAndSpreadsThroughIt) {
  Restart({.fps = 10});
  Do("new A");
  Do("console godmode");
  Do("console notarget");
  const auto squad = FindComponents<NTFAI_improved>();
  ASSERT_EQ(squad.size(), 3u);
  EXPECT_FALSE(squad[0]->IsEnabled());

  Do("console teleport exit1");
  // Sixty looks, 4 seconds apart, gather the distinct rooms that the three soldiers were seen in,
  // over 240 seconds.
  std::set<std::pair<int, int>> cells;
  for (int look = 0; look < 60; ++look) {
    Do("wait 4");
    for (const auto& soldier : squad) {
      const Cell cell = CellOfRoom(soldier->Position());
      cells.emplace(cell.x, cell.y);
    }
  }
  EXPECT_GE(cells.size(), 5u);
}

// In this facility no route leads from gate A's elevator to the way point beyond the gate's inner door, and the
// nearest that the third soldier's own route gets him to it is where he stands, in the cab: whose door he would
// keep open for himself, so that it never went.
TEST_F(TaskForceScenario, ASoldierWhoCanGetNoNearerToHisPointGivesItUp) {
  Restart({.fps = 20});
  Do("new mDhUh euclid");
  Do("console notarget");
  Do("console tele 143 2 62");
  const Vec3 cab{144.73f, 0, 52.275f};
  const Vec3 beyond{184.5f, 0, 48};
  for (const auto& point : FindComponents<NTFWayPoint>(Inactive::kInclude)) {
    // Closes the points within 60 units of the cab, except the one beyond the gate. That one is
    // about 40 units away, so it becomes the nearest still open.
    point->stop = Distance(point->Position(), cab) < 60 && Distance(point->Position(), beyond) > 1;
  }
  // The facility may hold soldiers of its own. Remembering them lets the three spawned below be
  // told apart.
  const std::vector<Ref<NTFAI_improved>> before = FindComponents<NTFAI_improved>();
  for (int soldier = 0; soldier < 3; ++soldier) Do("spawn mtf2 {} {} {}", cab.x, cab.y, cab.z);
  std::vector<Ref<NTFAI_improved>> squad = FindComponents<NTFAI_improved>();
  std::erase_if(squad, [&](const auto& soldier) { return std::ranges::find(before, soldier) != before.end(); });
  ASSERT_EQ(squad.size(), 3u);
  for (const auto& soldier : squad) soldier->SetEnabled(true);

  Do("wait 60");
  for (const auto& soldier : squad) EXPECT_GT(Distance(soldier->Position(), cab), 3);
}

}  // namespace
}  // namespace kessfall
