/*
 * Plays out meetings between the player and the hunting creatures in one corridor of a generated
 * facility. The fixture picks the corridor and turns distances and angles into its own frame, so a
 * test reads as places along a line with a door 10.25 ahead. Tests spawn a creature or take the
 * one already there, let game time pass and read its state, the door and the player's body. Times
 * are often bracketed by two waits, one just before and one just after the expected event.
 */
#include "creatures/senses.h"
#include "creatures/zombie.h"
#include "creatures/zrn049.h"
#include "creatures/zrn096.h"
#include "creatures/zrn106.h"
#include "devices/door.h"
#include "facility/level_object.h"
#include "facility/places.h"
#include "facility/room.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "player/player.h"
#include "player/posture.h"
#include "shell/texts/game_language.h"
#include "support/player_test.h"
#include "support/playground.h"

namespace kessfall {
namespace {

using testing::Contains;
using testing::Not;

/// The player stands in a straight corridor of a generated facility, looking along it.
class HuntersTest : public PlayerTest {
 protected:
  HuntersTest() {
    for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
      // Keeps the first room of this name. The search includes inactive rooms, as the corridor may
      // be switched off until the fixture turns it on.
      if (room->roomName == "room2" && !corridor_) corridor_ = &room->Owner();
    }
    // The flag is static and some tests set it, so it has to be cleared for the next one.
    Health::notarget = false;
    // The plain corridor, without the tin boy's trap that one in ten of them has.
    corridor_->GetComponent<LevelObject>()->EventState = kTrapGone;
    corridor_->SetActive(true);
    MovePlayer(0);
    Do("wait 1");
    Look(0);
  }

  /// On the corridor's floor. Its doors are 10.25 from the middle.
  Vec3 Along(float distance) const { return corridor_->TransformPoint({0, 0, distance}); }
  void MovePlayer(float distance) { PlayerObject().SetPosition(Along(distance) + kUp * 1.5f); }
  // The angle is relative to the corridor, which makes a yaw of 0 look towards the door at +10.25
  // however the room was turned when it was generated.
  void Look(float yaw) { Do("look {} 0", corridor_->EulerAngles().y + yaw); }

  // The default yaw of 180 turns the creature to face a player who stands at 0 and looks along the
  // corridor.
  template <class Creature>
  Ref<Creature> Spawn(std::string_view id, float distance, float yaw = 180) {
    return Place(id, Along(distance), corridor_->EulerAngles().y + yaw)->GetComponent<Creature>();
  }

  Ref<DoorScript> ShutDoorAhead() {
    const Ref<DoorScript> door = DoorsNear(Along(10.25f), 3).at(0);
    // The call is made for an open door alone, since using a door that is already shut would open
    // it.
    if (door->opened) door->UseDoor(true, false);
    Do("wait 2");
    return door;
  }

  static constexpr int kTrapGone = 1;

  Ref<GameObject> corridor_;
};

TEST_F(HuntersTest, Zrn106WaitsOutShelterThenRisesAndGivesUpFarAway) {
  const auto zrn106 = FindComponent<ZRN106AI>();
  zrn106->waitTime = 1;
  // The waiting time of 1 would run out within these three seconds, but during the intro it must
  // not even begin to count.
  Hub().intro = true;
  Do("wait 3");
  EXPECT_FALSE(zrn106->timing);

  Hub().intro = false;
  // Together the two waits place the rise between 5.9 and 7.1 s after the intro ends.
  Do("wait 5.9");
  EXPECT_FALSE(zrn106->gotoplayer);
  Do("wait 1.2");
  EXPECT_TRUE(zrn106->gotoplayer);
  EXPECT_LT(Distance(zrn106->Position(), Along(0)), 0.2f);

  zrn106->Owner().SetPosition(Along(66));
  Do("wait 0.1");
  EXPECT_FALSE(zrn106->gotoplayer);
  // Giving up starts a long new wait instead of the 1 set above, or it would be back at once.
  EXPECT_GE(zrn106->waitTime, 719);
}

TEST_F(HuntersTest, Zrn106RisesBeforeAPlayerWhomNothingHuntsButOnlyStands) {
  Health::notarget = true;
  const auto zrn106 = FindComponent<ZRN106AI>();
  zrn106->Summon();
  Do("wait 1.1");
  ASSERT_TRUE(zrn106->gotoplayer);
  // It rises where the player stood when summoned. The step back of 2 then shows whether it
  // follows or stays at that spot.
  MovePlayer(-2);
  Do("wait 12");
  EXPECT_LT(Distance(zrn106->Position(), Along(0)), 0.2f);
  EXPECT_FALSE(zrn106->aud->IsPlaying());
  EXPECT_NE(Hub().roomName, places::kPocketDimension);
  EXPECT_THAT(Achievements::instance->achievementsAcquired, Not(Contains("106")));

  // Being no target does not keep it forever: distance alone still makes it give up.
  MovePlayer(-66);
  Do("wait 0.1");
  EXPECT_FALSE(zrn106->gotoplayer);
}

TEST_F(HuntersTest, Zrn106KeepsARestoredWaitingTime) {
  const auto zrn106 = Spawn<ZRN106AI>("106", 5);
  // Set before any time passes, as loading a save would. Two full seconds of the 2.5 are counted,
  // so 40 becomes 38, and a start that drew a new time would show here.
  zrn106->waitTime = 40;
  Do("wait 2.5");
  EXPECT_EQ(zrn106->waitTime, 38);
}

TEST_F(HuntersTest, Zrn106ComesThroughAShutDoorAndTakesThePlayerAlive) {
  const Ref<DoorScript> door = ShutDoorAhead();
  const auto zrn106 = FindComponent<ZRN106AI>();
  // At 13 it stands beyond the door at 10.25. Setting the two fields below skips the rise and lets
  // it hunt from there.
  zrn106->Owner().SetPosition(Along(13));
  zrn106->towalk = 0;
  zrn106->gotoplayer = true;
  Do("wait 5.5");
  EXPECT_FALSE(door->opened);
  EXPECT_EQ(Hub().roomName, places::kPocketDimension);
  EXPECT_FALSE(FindComponent<SaveLoad>()->canSave);
  Do("wait 2.8");
  EXPECT_FALSE(zrn106->gotoplayer);
  // The catch carries the player off without a wound, unlike the one in the next test.
  EXPECT_EQ(Body().Bloodloss, 0);
}

TEST_F(HuntersTest, Zrn106KillsInThePocketDimension) {
  const auto zrn106 = Spawn<ZRN106AI>("106", 1);
  // With the player already in the pocket dimension by name, the same catch kills instead of
  // carrying them there.
  Hub().roomName = places::kPocketDimension;
  zrn106->towalk = 0;
  zrn106->gotoplayer = true;
  Do("wait 1.2");
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn106.death"));
}

TEST_F(HuntersTest, Zrn049HuntsThroughAPlainDoorButNotOneThatNeedsACard) {
  const Ref<DoorScript> door = ShutDoorAhead();
  // The key is the one thing that changes between the two halves. First the creature is held for 6
  // s, then the same creature gets through and kills, which shows that the door was what stopped
  // it.
  door->key = 1;
  MovePlayer(4);
  Spawn<ZRN049AI>("049", 13);
  Do("wait 6");
  EXPECT_FALSE(door->opened);
  EXPECT_FALSE(Body().IsDead());

  door->key = 0;
  Do("wait 7");
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn049.death"));
}

TEST_F(HuntersTest, Zrn049IsHeldOffByTheRingForEightTicks) {
  Gear().WearRing(true);
  Spawn<ZRN049AI>("049", 2);
  // Still alive at 4.3 s and dead by 4.8 s: the narrow gap fixes how long the ring holds.
  Do("wait 4.3");
  EXPECT_FALSE(Body().IsDead());
  Do("wait 0.5");
  EXPECT_TRUE(Body().IsDead());
  EXPECT_FALSE(Gear().wearing714);
}

TEST_F(HuntersTest, Zrn049PatrolsIntoOtherRooms) {
  Health::notarget = true;
  const auto zrn049 = Spawn<ZRN049AI>("049", 4);
  float farthest = 0;
  for (int second = 0; second < 45; ++second) {
    Do("wait 1");
    // Keeps the greatest distance, because a patrol may have come back by the end. More than 20
    // from the middle lies well past the doors at 10.25, so it must have left the corridor.
    farthest = std::max(farthest, Distance(zrn049->Position(), Along(0)));
  }
  EXPECT_GT(farthest, 20);
}

TEST_F(HuntersTest, AZombieLiesUntilWokenStrikesACrouchingPlayerAndStopsWhenShot) {
  const auto zombie = Spawn<Zombie049AI>("zrn0492", 5);
  // The RoomID of its LevelObject carries the posture here, and it is set before the first frame
  // runs.
  zombie->GetComponent<LevelObject>()->RoomID = Zombie049AI::kLying;
  Do("key LeftControl");
  Do("wait 3");
  ASSERT_TRUE(AnimTest::instance->crouch);
  EXPECT_FALSE(zombie->playerDetected);

  zombie->StandUp();
  Do("wait 11");
  EXPECT_NEAR(Body().Injuries, 0.5f, 0.1f);

  zombie->Kill();
  Do("wait 5");
  // The bound is the upper end of the range allowed before the shot, so injuries may not go on
  // growing from further blows.
  EXPECT_LT(Body().Injuries, 0.6f);
  // The zombie itself can still be reached, but its LevelObject has been taken away.
  EXPECT_FALSE(zombie->GetComponent<LevelObject>());
}

TEST_F(HuntersTest, Zrn096IsSetOffByItsFaceAlone) {
  struct Case {
    const char* what;
    float distance, itsYaw, playerYaw;
    bool angered;
  };
  // The door stays shut for every case, though it matters just for the one at 13. Each refused
  // case differs from the last, angering one in a single number, so each shows one condition on
  // its own.
  ShutDoorAhead();
  for (const Case& test :
       {Case{"its back", 6, 0, 0, false}, Case{"its side", 6, 90, 0, false}, Case{"looking away", 6, 180, 180, false},
        Case{"behind a door", 13, 180, 0, false}, Case{"its face", 6, 180, 0, true}}) {
    Look(test.playerYaw);
    const auto zrn096 = Spawn<ZRN096AI>("096", test.distance, test.itsYaw);
    Do("wait 0.6");
    EXPECT_EQ(zrn096->angeredBool, test.angered) << test.what;
    // A fresh creature is used each time, since one that was angered would carry that into the
    // next case.
    Destroy(&zrn096->Owner());
  }
}

TEST_F(HuntersTest, Zrn096ShufflesOnBeforeAPlayerWhomNothingHunts) {
  Health::notarget = true;
  const auto zrn096 = Spawn<ZRN096AI>("096", 6);
  const Vec3 start = zrn096->Position();
  Do("wait 20");
  EXPECT_FALSE(zrn096->angeredBool);
  // Standing stock-still, it would bar a corridor for good.
  EXPECT_GT(Distance(zrn096->Position(), start), 0.5f);
}

TEST_F(HuntersTest, Zrn096PanicsThenBreaksThroughTheDoor) {
  const Ref<DoorScript> door = ShutDoorAhead();
  const auto zrn096 = Spawn<ZRN096AI>("096", 13);
  // Set off by hand, as the shut door keeps its face out of sight.
  zrn096->ChangeState(true, false);
  Do("wait 28.5");
  // The panic must last at least 28.5 s. The run, the broken door and the kill then all have to
  // fit into the next 4.5 s.
  EXPECT_FALSE(zrn096->runBool);
  Do("wait 4.5");
  EXPECT_TRUE(door->opened);
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn096.death"));
}

TEST_F(HuntersTest, Zrn096CalmedInItsPanicNeverRuns) {
  const auto zrn096 = Spawn<ZRN096AI>("096", 6);
  // Facing away keeps the player from seeing the face and setting it off again after it was
  // calmed.
  Look(180);
  zrn096->ChangeState(true, false);
  zrn096->Calm();
  zrn096->sitting = true;
  Do("wait 30");
  EXPECT_FALSE(zrn096->runBool);
}

}  // namespace
}  // namespace kessfall
