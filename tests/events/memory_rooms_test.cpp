/*
 * Plays two rooms through from the player's side: room1123, where touching a skull sends the
 * player through a vision and back, and room205, where a show runs on a stage. Both fixtures work
 * on `room` and read its progress from the LevelObject's EventState, so a test can start a room
 * midway by writing that number and then check how far it has come. The "wait" commands move the
 * game on, and their seconds add up to a point on the room's timeline. Room1123 is the facility's
 * own copy, while each visit to room205 spawns a new one.
 */
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "player/inventory/world_item.h"
#include "player/posture.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

class MemoryRooms : public FittedTest {
 protected:
  int Progress() const { return room->GetComponent<LevelObject>()->EventState; }
  bool Shows(std::string_view path) const { return room->Find(path)->IsActive(); }
  static bool Granted(std::string_view id) { return Achievements::instance->Has(id); }
  static bool CanSave() { return FindComponent<SaveLoad>()->canSave; }
  // Height is compared apart from floor distance and with more slack. A player 0.5 to the side of
  // the point and 1.4 above it is at it; one 0.7 to the side at the same height is not.
  bool IsAt(std::string_view point) const {
    return Distance(Flattened(PlayerObject().Position()), Flattened(room->Find(point)->Position())) < 0.6f &&
           std::abs(PlayerObject().Position().y - room->Find(point)->Position().y) < 1.5f;
  }
  // Puts the player at the volume's position instead of walking there. The short wait lets the
  // room react before the caller checks anything.
  void StepInto(std::string_view volume) {
    PlayerObject().SetPosition(room->Find(volume)->Position());
    Do("wait 0.1");
  }
};

class SkullVision : public MemoryRooms {
 protected:
  void TouchTheSkull() {
    Enter("room1123", {6.5, 0, 1.4});
    // Items leave their rooms when the level is built.
    const auto skulls = FindComponents<ItemScript>();
    // The search covers the items of the whole level and goes by prefab, and the skull has to be
    // among them, since the result is dereferenced at once: one star for the iterator, one for the
    // Ref.
    AimAndTap(**std::ranges::find(skulls, "1123", &ItemScript::prefab));
    Do("wait 0.1");
  }
  bool Says(std::string_view speaker) const { return room->Find(speaker)->GetComponent<AudioSource>()->IsPlaying(); }
};

TEST_F(SkullVision, TheSkullLeadsThroughItsOwnersLastMorningAndBack) {
  TouchTheSkull();
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(IsAt("Vision/HutPoint"));
  EXPECT_FALSE(CanSave());
  // The command has to fail as well as the flag being down; Do reports the refusal by throwing.
  EXPECT_THROW(Do("save"), std::runtime_error);

  Do("wait 11");
  EXPECT_TRUE(room->Find("Vision/HutDoor")->GetComponent<Animator>()->IsPlaying());
  EXPECT_TRUE(Says("Vision/HutOfficer/Shout"));
  Do("wait 4.1");
  EXPECT_TRUE(Says("Vision/HutOfficer"));

  StepInto("HutThreshold");
  EXPECT_TRUE(IsAt("Vision/OfficePoint"));
  StepInto("YardThreshold");
  Do("wait 0.5");
  EXPECT_TRUE(IsAt("Vision/YardPoint"));
  EXPECT_FALSE(Shows("Vision/HutOfficer"));
  EXPECT_TRUE(Shows("Vision/YardOfficer"));

  Do("wait 5.2");
  EXPECT_TRUE(IsAt("Vision/WallPoint"));
  EXPECT_FALSE(PlayerBody().IsEnabled());
  EXPECT_TRUE(Says("Vision/YardOfficer/Voice"));
  EXPECT_FALSE(Granted("1123"));

  // Waiting for the length of the clip, with 0.2 s to spare, ties the return to the end of the
  // speech, whatever recording is used.
  Do("wait {}", 0.2f + LengthOf(room->Find("Vision/YardOfficer/Voice")->GetComponent<AudioSource>()->Clip()));
  EXPECT_TRUE(IsAt("ReturnPoint"));
  EXPECT_TRUE(Granted("1123"));
  EXPECT_TRUE(CanSave());
  EXPECT_TRUE(PlayerBody().IsEnabled());
  EXPECT_TRUE(AnimTest::instance->IsEnabled());
  EXPECT_EQ(Body().Bloodloss, 0);
}

TEST_F(SkullVision, TheOfficerHurriesOnlyThoseWhoLinger) {
  TouchTheSkull();
  Do("wait 11.5");
  StepInto("HutThreshold");
  // With the waits before it this comes to about 15.7 s after the touch, past the 15.2 s at which
  // the test above hears him. Silence here means that going through the door in time has called
  // his line off.
  Do("wait 4");
  EXPECT_FALSE(Says("Vision/HutOfficer"));
}

// Coming back to the yard door before the cut must not lead out a second time, taking the player back there.
TEST_F(SkullVision, TheYardIsLedOutToOnce) {
  TouchTheSkull();
  Do("wait 11.5");
  StepInto("HutThreshold");
  StepInto("YardThreshold");
  // Moves the player off the threshold, so that the next step enters it anew instead of staying in
  // it.
  StepInto("Vision/OfficePoint");
  StepInto("YardThreshold");
  // Polls in tenths for up to 15 s, so the test goes on right after the vision ends, while
  // anything a second run had started would still be under way.
  for (int tenth = 0; tenth < 150 && !Granted("1123"); ++tenth) Do("wait 0.1");
  ASSERT_TRUE(Granted("1123"));
  PlayerObject().SetPosition(room->TransformPoint({6.5f, 1.45f, -4}));
  Do("wait 1");
  EXPECT_FALSE(IsAt("ReturnPoint"));
  // Counts the entries, because Has would answer the same for one as for two.
  EXPECT_EQ(std::ranges::count(Achievements::instance->achievementsAcquired, "1123"), 1);
}

TEST_F(SkullVision, TheSkullRemembersNothingForTheRingOrASecondTouch) {
  struct Case {
    bool ring;
    int progress;
  };
  // Each case has one reason for the skull to stay silent: the ring with a fresh room, then a bare
  // hand with a vision already had. The ring is written in both, so the second case takes it off
  // again.
  for (const Case& touch : {Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(touch.ring);
    Gear().wearing714 = touch.ring;
    FindWithTag("room1123", Inactive::kInclude)->GetComponent<LevelObject>()->EventState = touch.progress;
    TouchTheSkull();
    EXPECT_FALSE(Shows("Event"));
    EXPECT_TRUE(CanSave());
    EXPECT_FALSE(IsAt("Vision/HutPoint"));
  }
}

TEST_F(SkullVision, AGameSavedAfterTheVisionDoesNotRelive) {
  TouchTheSkull();
  Do("wait 11.5");
  StepInto("HutThreshold");
  StepInto("YardThreshold");
  // Has to outlast the vision, during which saving throws.
  Do("wait 15");
  Do("save");
  Do("load drive");
  Do("wait 3.5");
  // Looked up again after the load, as the Ref from before it need not lead to the loaded game's
  // room.
  room = FindWithTag("room1123", Inactive::kInclude);
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(Shows("Event"));
  EXPECT_FALSE(IsAt("Vision/HutPoint"));
  EXPECT_TRUE(CanSave());
}

class ShadowShow : public MemoryRooms {
 protected:
  /// Adds a copy far from the facility, which may have none, and comes into its lobby.
  void Visit(int progress = 0) {
    Do("spawn room205 1000 0 1000");
    // The copy just spawned is taken to be the last one found. Its progress is written before the
    // player arrives, so that the show goes on from there.
    room = FindAllWithTag("room205").back();
    room->GetComponent<LevelObject>()->EventState = progress;
    PlayerObject().SetPosition(room->TransformPoint({0, 1.45f, -8.3f}));
    Do("wait 0.5");
  }
  void StepOntoTheStage() {
    PlayerObject().SetPosition(room->TransformPoint({0, 1.45f, 2}));
    Do("wait 0.1");
  }
  std::string_view Doing(std::string_view figure) const {
    return room->Find(figure)->GetComponentInChildren<Animator>()->CurrentState();
  }
  std::vector<bool> Figures() const {
    return {Shows("Event/Shape1"), Shows("Event/Shape2"), Shows("Event/Shape3"), Shows("Event/Dancer")};
  }
};

TEST_F(ShadowShow, TheShowPlaysByItselfStepByStep) {
  Visit();
  Do("wait 0.5");
  EXPECT_TRUE(Granted("205"));
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(Doing("Event/Dancer"), "woman_provocative_pose3");
  EXPECT_EQ(Figures(), (std::vector{false, false, false, true}));
  // Steps last a while: about 1 s in the show is at 2, at 20 s it still is, and by 22.2 s it has
  // reached 4.
  Do("wait 19");
  EXPECT_EQ(Progress(), 2);
  Do("wait 2.2");
  EXPECT_EQ(Progress(), 4);
  EXPECT_EQ(Doing("Event/Dancer"), "woman_provocative_pose2");

  Do("wait 70");
  EXPECT_EQ(Progress(), 13);
  EXPECT_EQ(Figures(), (std::vector{true, true, true, true}));
  EXPECT_EQ(Doing("Event/Dancer"), "woman_abuse_pose");
  EXPECT_EQ(Doing("Event/Shape1"), "demon1_abuseloop");
  EXPECT_TRUE(Shows("Event/Lamplight"));
  EXPECT_FALSE(Body().IsDead());
}

TEST_F(ShadowShow, TheShowWaitsWhileTheRoomIsOff) {
  Visit(4);
  // Time spent switched off must not count, so after half a minute the show is still at the step
  // it had.
  room->SetActive(false);
  Do("wait 30");
  room->SetActive(true);
  Do("wait 1");
  EXPECT_EQ(Progress(), 4);
}

TEST_F(ShadowShow, TheStageDoorStirsOnlyOnceAShapeIsOnTheScreen) {
  for (const int progress : {4, 8}) {
    SCOPED_TRACE(progress);
    Visit(progress);
    const DoorScript& door = *room->Find("StageDoor")->GetComponent<DoorScript>();
    int stirs = 0;
    // Samples the door twice a second until the step ends or two changes are seen. The exchange
    // hands back the last sample and stores the new one: with `was` false and the door now open,
    // true differs from false, one stir is added and `was` becomes true.
    for (bool was = door.opened; Progress() == progress && stirs < 2; Do("wait 0.5")) {
      stirs += door.opened != std::exchange(was, door.opened);
    }
    EXPECT_EQ(stirs > 0, progress == 8);
    // The next pass spawns its copy at the same place, so this one has to go first.
    Destroy(room);
  }
}

TEST_F(ShadowShow, SteppingOntoTheStageBringsTheShapesOutAndTheDarkKills) {
  // From the start, the middle or nearly the end of the show, the stage must lead to the same
  // branch: 66 while the shapes are out, then 67 in the dark.
  for (const int progress : {0, 5, 12}) {
    SCOPED_TRACE(progress);
    Visit(progress);
    StepOntoTheStage();
    EXPECT_EQ(Progress(), 66);
    EXPECT_EQ(Figures(), (std::vector{true, true, true, false}));
    EXPECT_EQ(Doing("Event/Shape2"), "demon2_door");
    EXPECT_FALSE(room->Find("StageDoor")->GetComponent<DoorScript>()->opened);
    Do("wait 7.5");
    EXPECT_EQ(Progress(), 67);
    EXPECT_EQ(Figures(), (std::vector{false, false, false, false}));
    EXPECT_FALSE(Shows("Event/Lamplight"));
    Destroy(room);
    Do("wait 0.1");
    // Whatever harm the dark has done by now must not add up over the passes.
    Body().HealFully();
  }

  Visit(67);
  Do("wait 60");
  EXPECT_TRUE(Body().IsDead());
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn205.death"));
}

TEST_F(ShadowShow, TheDarkLeavesThoseWhoAreFarAway) {
  Visit(67);
  PlayerObject().SetPosition(room->TransformPoint({0, 1.45f, -40}));
  room->SetActive(false);
  Do("wait 20");
  // Zero also covers the half second that Visit spends in the lobby before the player is moved
  // away.
  EXPECT_EQ(Body().Injuries, 0);
}

TEST_F(ShadowShow, ARestoreFindsTheShowWhereItWas) {
  Visit(8);
  Do("save");
  Do("load drive");
  Do("wait 3.5");
  room = FindAllWithTag("room205", Inactive::kInclude).back();
  EXPECT_EQ(Figures(), (std::vector{false, false, true, true}));
  EXPECT_EQ(Doing("Event/Shape3"), "dem_hips_tho");
  // The show must also run on after the load, not just be drawn at its old step.
  Do("wait 22");
  EXPECT_EQ(Progress(), 10);
}

}  // namespace
}  // namespace kessfall
