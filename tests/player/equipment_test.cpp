/*
 * Plays things through a running game: a test gives itself an item, uses, drags or drops it, lets
 * game time pass with "wait", and then reads Gear(), the cell and what the screen shows. Cells
 * count from 0 in the order in which things were given, and a cell reference stays with the place,
 * so a thing that is picked up again can be met through the same reference. Charges run down with
 * game time, so the order of setting a battery and waiting decides the figures that are expected.
 */
#include "creatures/person.h"
#include "facility/level_object.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/storage/storage.h"
#include "platform/ui/widget.h"
#include "player/equipment/radio.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "shell/settings/settings.h"
#include "support/player_test.h"

namespace kessfall {
namespace {

using EquipmentTest = PlayerTest;

// The source serves as an index into the AudioSource children, so their order below the radio has
// to match the values of Radio::Source. A radio must be in use, as the result of FindComponent is
// dereferenced unchecked.
const AudioSource& Speaker(Radio::Source source) {
  return *FindComponent<Radio>()->GetComponentsInChildren<AudioSource>().at(source);
}

/// Puts these files in the music folder; those with "good" in their names hold a short sound.
void StockMusicFolder(std::initializer_list<std::string_view> files) {
  // The bytes of a clip that the game already has make a playable file under whatever name they
  // are stored.
  const std::string& sound = Content::Get<AudioClip>("SFX/Interact/Button")->bytes;
  for (const std::string_view file : files) {
    Storage::Write(fmt::format("radioMusic/{}", file), file.find("good") != file.npos ? sound : "noise");
  }
  // The tracks are read anew after the last write, so that the settings know of all the files.
  Settings::instance->UpdateUserTracks();
}

TEST_F(EquipmentTest, OneThingIsWornAtATimeAndCannotBeDroppedEvenAfterAMove) {
  Use(Give("supergasmask"));
  EXPECT_TRUE(FindComponent<Stamina>()->infinityStamina);
  Use(Give("nvgoggles"));
  EXPECT_EQ(Gear().s1, 4);
  EXPECT_FALSE(FindComponent<Stamina>()->infinityStamina);
  EXPECT_FALSE(Atmosphere::Current().fog);

  // The mask was given first and lies in cell 0, so cell 1 holds the goggles. They move while
  // worn, and cellS1 has to follow them to 5, or the refusal to drop and the later taking off
  // would look at an empty cell.
  Drag(CellAt(1), CellAt(5));
  Drop(CellAt(5));
  EXPECT_TRUE(Hints("game.inv.cantdrop"));
  EXPECT_EQ(Gear().cellS1, 5);
  Do("key Tab");
  Do("wait 4.1");
  EXPECT_EQ(CellAt(5).battery, 97);
  Use(CellAt(5));
  EXPECT_EQ(Gear().s1, 0);
  EXPECT_TRUE(Atmosphere::Current().fog);
  EXPECT_EQ(Camera::Main()->effects.tint, kWhite);
}

TEST_F(EquipmentTest, ASuitFallsToTheFloorWhenItIsTakenOffButNotWhenItIsLost) {
  CellScript& suit = Give("hazmat");
  Use(suit);
  Use(suit);
  Do("wait 0.1");
  EXPECT_FALSE(suit.used);
  Tap();
  // The tap put the suit back into the first free cell, which is the one it fell from, so the old
  // reference names it again.
  Use(suit);
  ASSERT_EQ(Gear().s1, 9);
  // Deleting ends the wearing but lays nothing down. The short wait gives a suit on the floor the
  // time to show up in pickuphand, as it did for the tap above.
  suit.DeleteItem();
  Do("wait 0.1");
  EXPECT_EQ(Gear().s1, 0);
  EXPECT_FALSE(Hub().pickuphand);
}

TEST_F(EquipmentTest, GogglesListPeopleUntilTheirBatteryRunsOut) {
  const Ref<NPC> person = CreateObject("Guard")->AddComponent<NPC>();
  person->NPCName = "GUARD";
  person->Owner().SetPosition(Body().Position() + PlayerObject().Forward() * 12.0f);
  CellScript& goggles = Give("supernv");
  // Five units last beyond 5.5 seconds and are gone by 8.5, so the two checks below stand on
  // either side of the end.
  goggles.battery = 5;
  Use(goggles);
  Do("wait 5.5");
  EXPECT_TRUE(Shows("GUARD\n12 m"));
  Do("wait 3");
  EXPECT_FALSE(Shows("GUARD\n12 m"));
  EXPECT_TRUE(FindObject("Dead"));

  Drag(Give("bat"), goggles);
  EXPECT_EQ(goggles.battery, 100);
  // The fresh battery takes the goggles off instead of switching them on again, and the sign that
  // they were dead goes with it.
  EXPECT_EQ(Gear().s1, 0);
  EXPECT_FALSE(FindObject("Dead"));
  EXPECT_TRUE(Inventory::instance->show);
}

TEST_F(EquipmentTest, ARestoreBringsBackWhatWasInUseOnce) {
  CellScript& goggles = Give("nvgoggles");
  Give("radio");
  Use(goggles);
  // The goggles went on by use, but the radio in cell 1 and the amulet are merely marked here, so
  // LoadSave has to start them itself.
  Gear().s2 = Gear().cellS2 = 1;
  Gear().using427 = true;
  goggles.battery = 50;
  Gear().LoadSave();
  Do("wait 2.1");
  // This fits a drain of one unit at once and one more every two seconds: 50, 49, then 48 after 2
  // seconds. If the restore started a second drain beside the one from Use, about twice as much
  // would be gone.
  EXPECT_EQ(goggles.battery, 48);
  EXPECT_TRUE(FindComponent<Radio>());
  EXPECT_EQ(Gear().timer427, 2);
}

TEST_F(EquipmentTest, TheRadioPlaysThroughAPauseAndFallsSilentWithItsBattery) {
  CellScript& radio = Give("radio");
  radio.battery = 2;
  Use(radio);
  Do("key O");
  Do("key P");
  Open();
  EXPECT_TRUE(Speaker(Radio::kAlarmLoop).IsPlaying());
  EXPECT_FALSE(Speaker(Radio::kStatic).IsPlaying());
  Do("key Tab");
  Do("wait 4.1");
  // With the battery empty the key no longer changes the channel, which is why it is still the
  // alarm below.
  Do("key P");
  EXPECT_FALSE(Speaker(Radio::kAlarmLoop).IsPlaying());
  EXPECT_EQ(FindComponent<Radio>()->channel, Radio::kAlarm);
}

TEST_F(EquipmentTest, TheRadiosProgrammesRunToTheirEnds) {
  Use(Give("veryfineradio"));
  Hub().ntf_spawned = true;
  const Ref<Radio> radio = FindComponent<Radio>();
  for (int press = 0; press < 3; ++press) Do("key P");
  // Puts the programme at a step and runs frames until the radio itself has moved the counter past
  // it, which skips the long stretches between. The steps must rise: one that the counter has
  // already passed is left out by the loop condition.
  for (const int step : {40, 400, 800, 1200, 1600, 2000, 2400}) {
    while (radio->state3 <= step) radio->state3 = step, driver->Frame();
  }
  Do("key P");
  for (const int step : {10, 100, 158, 200, 260, 300, 350, 400, 450, 600}) {
    while (radio->state4 <= step) radio->state4 = step, driver->Frame();
  }
  EXPECT_THAT(Speaker(Radio::kTaskForce).Clip().Name(), testing::HasSubstr("Random"));
  EXPECT_THAT(Speaker(Radio::kBroadcast).Clip().Name(), testing::HasSubstr("vevurido"));
}

TEST_F(EquipmentTest, OwnMusicSkipsWhatCannotBePlayed) {
  StockMusicFolder({"1 good.ogg", "2 damaged.mp3", "3 good.txt", "4 good.OGG", "5 good.ogg"});
  PlayList list;
  list.SetFiles(Settings::instance->userTracksPath);
  const auto play = [&](int tries, bool shuffled) {
    std::string order;
    for (int i = 0; i < tries; ++i) {
      const Asset<AudioClip> song = list.Next(shuffled);
      order += song ? song.Name()[0] : '-';
    }
    return order;
  };
  // The damaged file yields one empty result and is not tried again on the second round, the .txt
  // is never listed, and .OGG counts like .ogg. Seven calls therefore give 1, nothing, 4, 5, 1, 4,
  // 5.
  EXPECT_EQ(play(7, false), "1-45145");
  EXPECT_THAT(play(3, true), testing::UnorderedElementsAre('1', '4', '5'));

  Use(Give("radio"));
  Do("wait 0.05");
  EXPECT_EQ(Speaker(Radio::kMusic).Clip().Name(), "1 good.ogg");
  EXPECT_FALSE(Speaker(Radio::kStatic).IsPlaying());
}

TEST_F(EquipmentTest, TheMapsPassagesLeadWhereTheRoomsDoorsAre) {
  Use(Give("nav310"));
  Do("wait 0.3");
  std::vector<Ref<Rooms>> rooms = FindComponents<Rooms>(Inactive::kInclude);
  // Rooms without a shape get no icon. Taking them out leaves both lists equally long and in the
  // same order, so that icon i belongs to room i.
  std::erase_if(rooms, [](const Ref<Rooms>& room) { return room->Shape == kNoShape; });
  const std::vector<GameObject*>& icons = FindObject("Plan")->Children();
  ASSERT_EQ(icons.size(), rooms.size());

  // Seen from above with -z at the top.
  const auto onScreen = [](const Vec3& direction) { return -glm::normalize(Vec2(direction.x, direction.z)); };
  for (size_t i = 0; i < icons.size(); ++i) {
    const Vec2 middle = icons[i]->GetComponent<Widget>()->ScreenPosition();
    for (const GameObject* passage : icons[i]->Children()) {
      if (!passage->Find("Strip")) continue;
      const Vec2 way = glm::normalize(passage->Find("Strip")->GetComponent<Widget>()->ScreenPosition() - middle);
      // A passage needs a door of its own room in the same direction. Both directions have length
      // 1, so 0.01 allows about half a degree; a door towards +x becomes (-1, 0) on the map.
      EXPECT_TRUE(std::ranges::any_of(rooms[i]->Owner().Subtree(Inactive::kInclude), [&](const GameObject* door) {
        return door->Name().ends_with("Door") &&
               glm::distance(onScreen(door->Position() - rooms[i]->Position()), way) < 0.01f;
      })) << rooms[i]->Name();
    }
  }

  Do("look 90 0");
  Do("wait 0.3");
  EXPECT_NEAR(FindObject("Arrow", Inactive::kInclude)->GetComponent<Widget>()->rotation, 90, 1) << "+x is on the left";
}

TEST_F(EquipmentTest, TheBestMapRingsCreaturesWithinItsRange) {
  // Other statues would add names and rings of their own, so just the bare tagged object made
  // below is left to be found.
  for (const Ref<GameObject>& other : FindAllWithTag(tags::kStatue)) other->SetActive(false);
  const Ref<GameObject> statue = CreateObject("Statue");
  statue->SetTag(tags::kStatue);
  statue->SetPosition(Body().Position() + kUp * 30.0f);
  Use(Give("navultimate"));
  Do("wait 0.3");
  const auto names = [] { return FindObject("Names", Inactive::kInclude)->GetComponent<Label>()->text; };
  EXPECT_THAT(names(), testing::StartsWith("ZRN-173"));
  // The ring grows with the distance: 0.4 fits 30 out of a range of 75, which also puts the 76
  // below just outside. The statue stands straight above the player, so height counts as distance.
  EXPECT_NEAR(FindObject("mapRing(Clone)")->GetComponent<Widget>()->scale.x, 0.4f, 0.01f);
  statue->SetPosition(Body().Position() + kUp * 76.0f);
  Do("wait 2");
  EXPECT_THAT(names(), testing::Not(testing::HasSubstr("173")));
}

TEST_F(EquipmentTest, TheMapKeepsFoundRoomsThatAreSwitchedOffUntilItsBatteryDies) {
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    room->GetComponent<LevelObject>()->found = room->Shape == ROOM4;
  }
  CellScript& map = Give("nav");
  map.battery = 2;
  Use(map);
  Do("wait 0.3");
  const size_t drawn = FindObject("Plan")->Children().size();
  EXPECT_GT(drawn, 0u);
  Do("wait 3.5");
  EXPECT_EQ(FindObject("Plan")->Children().size(), drawn);
  Do("wait 1.5");
  EXPECT_FALSE(FindObject("Plan"));
}

TEST_F(EquipmentTest, AMapWithoutChargeLeftShowsNothingAndDrawsNoMore) {
  // Switching on costs a unit at once, so a charge of 1 is spent before anything is drawn, and a
  // charge of 0 must stay at 0 and not fall below it.
  for (const int charge : {0, 1}) {
    CellScript& map = Give("nav");
    map.battery = charge;
    Use(map);
    Do("wait 0.3");
    EXPECT_FALSE(FindObject("Plan")) << charge;
    EXPECT_EQ(map.battery, 0) << charge;
  }
}

}  // namespace
}  // namespace kessfall
