/*
 * Runs whole games through saving, quitting and loading, and compares what comes back with what
 * was there. `Save` issues the command, then decodes the file that reached storage, so the
 * comparisons cover the bytes as written and not the state in memory. A load happens either in the
 * running program (`LoadInPlace`) or after a restart (`QuitAndLoad`); the second invalidates
 * references taken earlier, which is why tests keep names, positions and copies and look objects
 * up again. The last tests spoil the file or the storage calls beneath it and check what is
 * refused, reported and kept.
 */
#include "persistence/save_load.h"

#include <set>

#include "creatures/habits.h"
#include "creatures/statue/statue.h"
#include "creatures/task_force/soldier.h"
#include "creatures/task_force/task_force.h"
#include "creatures/zrn096.h"
#include "creatures/zrn106.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "devices/lever.h"
#include "drive/playing.h"
#include "events/heavy/warhead_room.h"
#include "facility/generation/tunnel_generator.h"
#include "facility/level_object.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "interface/achievements.h"
#include "persistence/level_objects.h"
#include "persistence/save_files.h"
#include "persistence/save_format.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/storage.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "shell/difficulty.h"
#include "support/failing_io.h"
#include "support/player_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class Saves : public PlayerTest {
 protected:
  static SaveLoad& Keeper() { return *FindComponent<SaveLoad>(); }
  static std::string Bytes() { return *Storage::Read(SavePath("drive")); }

  // The time of saving is cleared because it differs between two saves of the same state and would
  // make every comparison of whole saves fail.
  LevelSaveable Save() {
    Do("save");
    LevelSaveable save = DecodeLevel(Bytes());
    save.SaveTime.reset();
    return save;
  }

  // Returns at once if no load is running, so a caller must know that the load has begun before
  // waiting for it.
  void AwaitLoad() {
    driver->WaitUntil([] { return !Keeper().IsLoading(); }, 5, "the end of the load");
  }

  // A failed `ASSERT_TRUE` leaves only this helper: the calling test runs on with the game as it
  // was.
  void LoadInPlace() {
    ASSERT_TRUE(Keeper().Load());
    AwaitLoad();
  }

  void QuitAndLoad() {
    Restart();
    Do("load drive");
  }

  // The room is activated before the player is put there, so that he doesn't arrive over a floor
  // that is still inactive. The half second lets him settle before a test saves.
  void Teleport(const Vec3& floor) {
    ActivateRoomAt(floor + kUp);
    PlayerObject().SetPosition(floor + kUp * 1.5f);
    Do("wait 0.5");
  }

  // Searches inactive objects too, both for the room and inside it, since a room away from the
  // player may be switched off. The tag must exist in the level, as the result of the search is
  // used without a check.
  template <class T>
  static Ref<T> In(std::string_view room) {
    return FindWithTag(room, Inactive::kInclude)->GetComponentInChildren<T>(Inactive::kInclude);
  }

  /// The doorways, blind walls and tunnel pieces: what comes from the seed.
  static std::multiset<std::string> Fabric() {
    // A multiset, so that two equal pieces at one place count twice and a piece doubled by a load
    // shows up as a difference.
    std::multiset<std::string> pieces;
    const auto add = [&](const GameObject& piece, bool isOpen = false) {
      // Positions are compared in quarters of a unit: 7.52 * 4 = 30.08 and 7.49 * 4 = 29.96 both
      // round to 30, so tiny errors in placing don't matter.
      const glm::ivec3 place(glm::round(piece.Position() * 4.0f));
      pieces.insert(fmt::format("{} {} {} {} {}", piece.Name(), place.x, place.y, place.z, isOpen));
    };
    for (const auto& door : FindComponents<DoorScript>(Inactive::kInclude)) {
      // Doors without `DoorGeneration` are left out. For the others the open state is part of the
      // text, so a door that comes back shut is a mismatch as well.
      if (door->DoorGeneration) add(door->Owner(), door->opened);
    }
    for (const GameObject* object : FindObject("Level")->Subtree(Inactive::kInclude)) {
      if (object->Name().starts_with("blindWall")) add(*object);
    }
    for (const GameObject* tile : In<MTGenerator>("room2tunnel")->Owner().Children()) add(*tile);
    return pieces;
  }

  /// Alike but for the hair's breadth that bodies settle by, or that a room's turn costs.
  static void ExpectAlike(LevelSaveable first, const LevelSaveable& second) {
    // Must stop here on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(first.ots_list.size(), second.ots_list.size());
    for (size_t i = 0; i < first.ots_list.size(); ++i) {
      SaveableLevelObject& a = first.ots_list[i];
      const SaveableLevelObject& b = second.ots_list[i];
      EXPECT_LT(Distance(PositionOf(a), PositionOf(b)), 0.3f) << a.id;
      // A quaternion and its negative are the same turn, hence the absolute value. The dot product
      // is the cosine of half the angle between the two, so 0.99 allows about 16 degrees.
      EXPECT_GT(std::abs(glm::dot(RotationOf(a), RotationOf(b))), 0.99f) << a.id;
      EXPECT_EQ(std::tie(a.id, a.RoomID, a.EventActivated, a.EventState, a.roomEntered, a.roomShape),
                std::tie(b.id, b.RoomID, b.EventActivated, b.EventState, b.roomEntered, b.roomShape));
      // Once the loose checks are done, the object is overwritten with its counterpart, so that
      // the final `==` demands exact equality of everything that was not compared loosely. This is
      // why `first` is taken by value.
      a = b;
    }
    EXPECT_TRUE(first == second);
  }
};

// Changes one thing of many kinds (inventory, worn gear, an object on the floor, the body,
// facility flags, an achievement, levers) and expects each to survive a restart. Comparing two
// saves alone would miss a value that is written but not applied, so the live objects are asked as
// well.
TEST_F(Saves, AGameComesBackAfterTheProgramHasBeenQuit) {
  Inventory::instance->AddItem(*In<ItemScript>("room2testroom2"));
  Give("radio").battery = 37;
  Use(Give("gasmask"));
  Lay("key3");
  Body().Bloodloss = 12;
  Hub().lczlockdown = false;
  Hub().itemsRefined = 4;
  GrantAchievement("914");
  In<room2nuclear>("room2nuke")->ChangeState(false, true);
  In<Lever>("room2ccont")->SetAngle(90);
  Do("wait 1");
  const LevelSaveable first = Save();
  const drive::Json level = Do("level");
  const auto carried = Carried();
  // Taken before quitting, because these describe live objects that the restart does away with.
  const auto fabric = Fabric();

  QuitAndLoad();
  ExpectAlike(first, Save());
  EXPECT_EQ(Carried(), carried);
  EXPECT_TRUE(Gear().BreathesThroughMask());
  EXPECT_FALSE(Hub().RDCEnabled);
  EXPECT_FALSE(In<room2nuclear>("room2nuke")->AWLever->IsUp());
  EXPECT_EQ(Fabric(), fabric);
  for (const char* key : {"seedText", "accessCode", "mtCode", "rooms", "forest"}) {
    EXPECT_EQ(Do("level")[key], level[key]) << key;
  }
  EXPECT_EQ(Do("level")["items"].size(), level["items"].size());

  // A player who was restored but cannot walk would pass every check above, so he is made to take
  // a step.
  const Vec3 before = PlayerObject().Position();
  Do("move 0 -1");
  Do("wait 1");
  EXPECT_GT(Distance(PlayerObject().Position(), before), 0.5f);
}

// Loads the same save ten times, by turns from the pause menu (even rounds) and after a death (odd
// rounds). Each round first adds a key and a blood decal that the load has to clear away.
TEST_F(Saves, TenLoadsRunningDoubleAndLeakNothing) {
  Use(Give("nav"));
  const LevelSaveable first = Save();
  // Holds the distinct object counts seen after loading. One object left behind per load would
  // give ten different counts instead of one.
  std::set<size_t> objectCounts;
  for (int load = 0; load < 10; ++load) {
    Lay("key1");
    Body().dropDecal(Content::Get<Texture>("decal_blood_drop1"));
    if (load % 2 == 0) {
      Do("key Escape");
    } else {
      Body().ChangeHealth(Health::kLethal, "");
      Do("wait 4.5");
    }
    Do("tap LoadGame");
    // Without this check a tap that started nothing would go unnoticed, as `AwaitLoad` would
    // return immediately.
    ASSERT_TRUE(Keeper().IsLoading());
    AwaitLoad();
    driver->Frame();
    objectCounts.insert(World::Live().ObjectCount());
  }
  EXPECT_THAT(objectCounts, SizeIs(1));
  ExpectAlike(first, Save());
}

// What was gained after the save must be gone, while the item in use at the time of saving must go
// on working. The 55 seconds let its timer run far beyond the saved value before the load.
TEST_F(Saves, ALoadLeavesNothingOfWhatCameAfterTheSave) {
  Use(Give("zrn427"));
  Do("save");
  CellAt(0).DeleteItem();
  Give("clipboard").AddToClipboard("docORI");
  Give("key5");
  FindComponent<GM>()->normal = true;
  FindComponent<Stamina>()->SuperMan(true);
  Do("wait 55");

  LoadInPlace();
  // Read after the load, and compared with itself 6 seconds later: a timer that came back but
  // stands still fails the `timer + 5` check.
  const float timer = Gear().timer427;
  Do("wait 6");
  EXPECT_FALSE(Body().HasDied());
  EXPECT_GT(Gear().timer427, timer + 5);
  EXPECT_THAT(Carried(), ElementsAre("zrn427"));
  // The first cell was emptied after the save and a filled clipboard was given, so papers could
  // linger in the cell although its item has been replaced.
  EXPECT_TRUE(CellAt(0).clipboardItems.empty());
  EXPECT_FALSE(FindComponent<GM>()->normal);
}

// Looks at the untouched scene, inactive objects included, and lets a `LevelObject` stay only
// where `StartItems` sits beside it. The message names the offending object and the entry that
// removes the component.
TEST_F(Saves, TheSceneCarriesNothingThatALoadWouldTakeFromIt) {
  Do("scene Main");
  for (const auto& object : FindComponents<LevelObject>(Inactive::kInclude)) {
    EXPECT_TRUE(object->GetComponent<StartItems>()) << object->Owner().Path() << " needs `LevelObject: remove`";
  }
}

// Each soldier of the squad looks different, and the same soldier stands where he stood, and carries what he carried.
TEST_F(Saves, TheSquadComesBackWithTheBoxedStatue) {
  // Pairs each soldier's mesh with his place in tenths of a unit. Compared as pairs, two soldiers
  // who swapped looks would be noticed even though the same meshes and places are present.
  const auto looks = [] {
    std::vector<std::pair<std::string, glm::ivec3>> figures;
    for (const auto& soldier : FindComponents<NTFAI_improved>()) {
      const auto figure = soldier->GetComponentInChildren<SkinnedMeshRenderer>();
      figures.emplace_back(figure->mesh.Name(), glm::round(soldier->Position() * 10.0f));
    }
    return figures;
  };
  // The carrier is known by his mesh name, since a reference to him would not outlive the restart.
  const auto carrier = [] {
    return FindComponent<ZRN173AI>()->ntf->GetComponentInChildren<SkinnedMeshRenderer>()->mesh.Name();
  };
  BringInTaskForce();
  const auto before = looks();
  ASSERT_THAT(before, SizeIs(3));
  // If two soldiers looked the same, the comparison of carriers below could pass with the wrong
  // man.
  EXPECT_EQ(std::set({before[0].first, before[1].first, before[2].first}).size(), 3u);
  FindComponent<ZRN173AI>()->ContBox(FindComponents<NTFAI_improved>()[1]);
  const auto carrierBefore = carrier();
  Do("save");
  QuitAndLoad();
  const auto squad = FindComponents<NTFAI_improved>();
  ASSERT_THAT(squad, SizeIs(3));
  EXPECT_TRUE(squad[0]->IsRunning());
  EXPECT_TRUE(FindComponent<ZRN173AI>()->captured);
  // The order of the soldiers may change with a load; only the set of pairs has to agree.
  EXPECT_THAT(looks(), UnorderedElementsAreArray(before));
  EXPECT_EQ(carrier(), carrierBefore);
}

// Pursuers are saved in mid-chase and must resume it after a restart. It isn't enough that the
// flag is back: the pursuer must also point at the new player object, as the one it chased before
// is gone.
TEST_F(Saves, HuntersTakeUpTheChaseAgain) {
  Do("console godmode");
  Health::notarget = false;
  FindComponent<ZRN106AI>()->Summon();
  Do("wait 2");
  const Vec3 farAway = FindWithTag("room2nuke", Inactive::kInclude)->Position();
  Instantiate(Content::Get<Template>("096"), farAway)->GetComponent<ZRN096AI>()->ChangeState(true, true);
  // Nothing is checked about this one afterwards; it is here so that saving and loading have to
  // cope with it too.
  Instantiate(Content::Get<Template>("zrn372"), kHidingPoint);
  Do("save");
  QuitAndLoad();
  Do("wait 1");
  EXPECT_TRUE(FindComponent<ZRN106AI>()->gotoplayer);
  EXPECT_EQ(FindComponent<ZRN106AI>()->Player.Get(), &PlayerObject());
  EXPECT_TRUE(FindComponent<ZRN096AI>()->runBool);
}

// Runs the same trip for two rooms, the second starting from the game that the first left behind.
// After the load the lower door must stand open and a call must bring the player to the upper
// stop.
TEST_F(Saves, FromBelowGroundTheElevatorWaitsToTakeThePlayerUp) {
  for (const char* room : {"room2tunnel", "room3storage"}) {
    SCOPED_TRACE(room);
    Do("wait 3.5");
    const Vec3 lowerStop = In<Elevator>(room)->point2->Position();
    Teleport(lowerStop);
    Do("save");
    QuitAndLoad();
    Do("wait 2");
    // He is set down 1.5 above the stop, so at that height a limit of 2 leaves him about 1.3
    // sideways.
    EXPECT_LT(Distance(PlayerObject().Position(), lowerStop), 2);
    // Looked up after the restart, because the elevator asked for its lower stop earlier belongs
    // to the world that was quit.
    Elevator& elevator = *In<Elevator>(room);
    EXPECT_TRUE(elevator.door2->opened);
    elevator.Call();
    Do("wait 9");
    EXPECT_LT(Distance(PlayerObject().Position(), elevator.point1->Position()), 2);
  }
}

// Saves at two places that no room's box contains, a doorway between rooms and the forest, where
// the surroundings can't be found by asking which room holds the player.
TEST_F(Saves, OutsideEveryRoomsBoxThePlayerStillHasGroundAndSurroundings) {
  const Vec3 doorway = In<Rooms>("start")->Owner().Find("SouthDoor")->Position();
  PlayerObject().SetPosition(doorway + kUp * 1.5f);
  Do("save");
  LoadInPlace();
  EXPECT_GE(FindComponents<Rooms>().size(), 2u);
  Do("wait 2");
  // Standing height is about 1.5 above a floor at 0. Two seconds without ground would take him far
  // below this range.
  EXPECT_NEAR(PlayerObject().Position().y, 1.5f, 0.5f);

  PlayerObject().SetPosition(FindObject("ZRN860SpawnPoint1")->Position());
  Do("save");
  QuitAndLoad();
  Do("wait 1");
  EXPECT_EQ(Hub().roomName, "ZRN860");
  EXPECT_GT(PlayerObject().Position().y, 0);
}

// Makes the first storage call of a save fail, then the second, and so on, until a save gets
// through without meeting the fault. A save may succeed in spite of a fault, but then the new file
// must be there. Failing calls have to come before such tolerated ones, since `old` stays the
// first file and no longer matches once a new one is written.
TEST_F(Saves, WhicheverCallFailsTheFileIsTheOldOneOrTheNew) {
  Do("save");
  const std::string old = Bytes();
  // Makes the new file differ from the old one in a known value, so that the two can be told
  // apart.
  Hub().itemsRefined = 1;
  int failures = 0;
  for (int calls = 0;; ++calls) {
    const FailingIo fault(calls);
    const bool isSaved = Keeper().Save();
    if (!FailingIo::HasStruck()) break;
    // No half-written or temporary file may be left beside the real one.
    EXPECT_EQ(Storage::List(kSaveFolder), std::vector<std::string>{"drive.sav"});
    EXPECT_THAT(errors.Take(), SizeIs(isSaved ? 0 : 1));
    EXPECT_TRUE(isSaved ? DecodeLevel(Bytes()).refinedItems == 1 : Bytes() == old) << calls;
    failures += !isSaved;
  }
  // Guards against a test that checks nothing: if the fault did not strike at all, the loop would
  // end in its first round with no failure counted.
  EXPECT_GE(failures, 6);

  AllowSaving(false);
  EXPECT_FALSE(Keeper().SaveGame("other"));
  EXPECT_FALSE(Storage::Exists(SavePath("other")));
}

// Spoils one value at a time and expects a refusal whose message names it. Each round starts from
// a fresh copy of the sound save, so exactly one thing is wrong with every file.
TEST_F(Saves, AFileThatCannotMakeALevelIsRefusedBeforeAnythingIsTornDown) {
  const LevelSaveable sound = Save();
  const Ref<GameObject> player = PlayerObject();
  const std::pair<const char*, void (*)(LevelSaveable&)> faults[] = {
      {"one player", [](LevelSaveable& save) { std::erase_if(save.ots_list, IsPlayer); }},
      {"Bloodloss", [](LevelSaveable& save) { save.Bloodloss = NAN; }},
      {"posY", [](LevelSaveable& save) { save.ots_list[5].posY = INFINITY; }},
      {"ZRN1025states", [](LevelSaveable& save) { save.ZRN1025states->pop_back(); }},
      {"ntf_announc", [](LevelSaveable& save) { save.ntf_announc->clear(); }},
  };
  for (const auto& [reason, spoil] : faults) {
    LevelSaveable save = sound;
    spoil(save);
    Storage::Write(SavePath("drive"), EncodeLevel(save));
    EXPECT_FALSE(Keeper().Load());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(reason)));
  }
  // A frame passes before the reference is tested, so that a destruction put off to the end of the
  // frame would show.
  driver->Frame();
  EXPECT_TRUE(player);

  // Storage still holds the last spoiled file. Loading it by command must fail in the reply and
  // also show the player a message.
  EXPECT_EQ(driver->Execute("load drive")["ok"], false);
  EXPECT_THAT(errors.Take(), SizeIs(1));
  driver->Frame();
  EXPECT_TRUE(drive::IsVisible("LoadFailure"));
}

// Unlike the faults above, an unknown id does not stop the load: one object is dropped with an
// error, and the next save is shorter by one. The message carries the id without its spaces.
TEST_F(Saves, AnObjectThatIsUnknownIsReportedAndTheRestComesBack) {
  Lay("key3");
  LevelSaveable save = Save();
  const size_t count = save.ots_list.size();
  save.ots_list.back().id = "no such thing";
  Storage::Write(SavePath("drive"), EncodeLevel(save));
  LoadInPlace();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Failed to spawn or register object: nosuchthing\n")));
  EXPECT_EQ(Save().ots_list.size(), count - 1);
}

}  // namespace
}  // namespace kessfall
