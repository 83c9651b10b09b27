/*
 * Drives the developer console in a running game, mostly through Type, which hands over a line and
 * returns the answer without the echo. The tests go from splitting a line into arguments, through
 * the window and its log, to commands that change the level, the player and the creatures. Many of
 * them depend on what earlier lines left behind, so the order of the lines within a test matters.
 */
#include "creatures/statue/statue.h"
#include "creatures/task_force/soldier.h"
#include "facility/level_hub.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "interface/console/view.h"
#include "interface/screens_test.h"
#include "persistence/save_load.h"
#include "platform/physics/physics.h"
#include "player/inventory/world_item.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using ConsoleTest = ScreensTest;

// A run of spaces separates once and a tab does not separate at all. An unclosed quote reaches to
// the end of the line, and empty quotes yield no argument.
TEST(ConsoleParser, SplitsAtSpacesOutsideQuotes) {
  EXPECT_THAT(ConsoleController::parseArguments("  teleport \"room 2\"  x\ty"),
              ElementsAre("teleport", "room 2", "x\ty"));
  EXPECT_THAT(ConsoleController::parseArguments("a \"b c"), ElementsAre("a", "b c"));
  EXPECT_THAT(ConsoleController::parseArguments("  \"\" "), ElementsAre());
}

TEST_F(ConsoleTest, OpensOnlyWithItsSettingAndKeepsThirtyLines) {
  StartGame();
  Do("key Escape");
  // This goes straight to the console object, not through its window. The line is logged, as the
  // text read further down shows, yet console_used stays false.
  FindComponent<ConsoleView>(Inactive::kInclude)->console.runCommandString("fly");
  EXPECT_FALSE(RoomTemplates::instance->console_used);
  // The setting is on to begin with: this tap on enableConsole turns it off, and the next one
  // turns it on again.
  Tap({"OpenSettings", "GameTab", "enableConsole", "Back", "OpenConsole"});
  EXPECT_TRUE(Sight("CommandLine").is_null());

  Tap({"OpenSettings", "enableConsole", "Back", "OpenConsole"});
  EXPECT_EQ(TextOf("LogText"), "$ fly\nUnknown command 'fly', type 'help' for list.");
  Do("type HELP");
  Tap({"Submit"});
  EXPECT_TRUE(RoomTemplates::instance->console_used);
  // The answer to help has 42 lines and the log keeps the last 30, so the echo and the first 12
  // names have dropped out and the 13th, asd2, stands on top.
  EXPECT_THAT(TextOf("LogText"), testing::StartsWith("asd2\nbrightness\n"));
  EXPECT_THAT(TextOf("LogText"), testing::EndsWith("pumpkin\nhelp"));
  EXPECT_EQ(Type("help").size(), 42);
}

TEST_F(ConsoleTest, AnswersEachLine) {
  StartGame();
  // One game runs through the whole table. An unknown word turns godmode off but leaves
  // infinitestamina as it was, so the bare command then switches it on. The comma in 1,5 is
  // dropped, which gives 15. A refused line changes nothing: after "camerafog 3 far" the near
  // value is still 0. The table looks up an item's text in the level, so it has to be built after
  // the game starts.
  const std::pair<std::string_view, Lines> session[] = {
      {"GODMODE On", {"GODMODE ON."}},
      {"godmode perhaps", {"GODMODE OFF."}},
      {"infinitestamina perhaps", {}},
      {"infinitestamina", {"INFINITESTAMINA ON."}},
      {"brightness 1,5", {}},
      {"brightness", {"Brightness value: 15"}},
      {"camerafog 3 far", {"'far' is not a number."}},
      {"camerafog", {"FOG near value: 0, far value: 15"}},
      {"noclipspeed nan", {"'nan' is not a number."}},
      {"noclipspeed", {"Noclip speed: 0.25, default: 0.25"}},
      {"noclipspeed 3e38", {"'3e38' is not from 0 to 10."}},
      {"injure", {"Missing argument."}},
      {"injure -1", {"'-1' is not from 0 to 100."}},
      {"tele 1 2.5 3", {"'2.5' is not a whole number."}},
      {"tele 1 2 -200000", {"'-200000' is not from -100000 to 100000."}},
      {"teleport nowhere", {"Room not found."}},
      {"spawnitem room2", {"Item not found. Use command 'itemlist'."}},
      {"spawn key1", {"NPC not found. Use command 'npclist'."}},
      {"spawnitem DOCori",
       {FindComponent<ResourcesManager>()->GetObject("docORI")->Peek<ItemScript>()->itemText + " spawned."}},
      {"096state", {"ZRN-096 not found."}},
      {"toggle_warhead_lever", {"WARHEAD OFF."}},
      {"disable106", {"ZRN-106 Disabled."}},
      {"spawn 106", {"ZRN-106 contained."}},
      {"106state", {"ZRN-106 Status:\nCoordinates: 0, 0, 0\nContained: True"}},
      {"enable106", {"ZRN-106 Enabled."}},
      {"spawn 106", {"ZRN-106 triggered."}},
  };
  for (const auto& [line, answer] : session) EXPECT_EQ(Type(line), answer) << line;
}

TEST_F(ConsoleTest, TeleportsOntoClearFloorInEveryRoom) {
  StartGame();
  Type("asd2");
  // Rooms can share a name, and teleport goes by name, so each name is tried once.
  std::set<std::string> names;
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) names.insert(room->roomName);
  ConsoleController& console = FindComponent<ConsoleView>(Inactive::kInclude)->console;
  for (const std::string& name : names) {
    console.runCommandString("teleport " + name);
    // The echo being the last line means that no complaint followed it. Without this stop, a
    // refused teleport would leave the player in the previous room, where the checks below could
    // still pass.
    ASSERT_EQ(console.log().back(), "$ teleport " + name);
    const Vec3 root = PlayerObject().Position();
    EXPECT_TRUE(Physics::Raycast(root, -kUp, 2)) << name;
    for (const Ref<Collider>& other : Physics::OverlapSphere(root, 0.4f))
      EXPECT_TRUE(other->IsTrigger() || other->HasTag("Player")) << name << ": " << other->Owner().Path();
  }
}

TEST_F(ConsoleTest, SpawnsEveryCreature) {
  StartGame();
  Type("godmode");
  for (const std::string& id : RoomTemplates::instance->npc_list) {
    // This one answers in words of its own, which the session above covers.
    if (id == "106") continue;
    EXPECT_THAT(Type("spawn " + id), ElementsAre(id + " spawned."));
  }
  Do("wait 1");
  EXPECT_TRUE(FindComponents<NTFAI_improved>().back()->IsEnabled());
  EXPECT_TRUE(FindComponents<ZRN173AI>().back()->canMove);
}

TEST_F(ConsoleTest, RefusesWhatActsAtThePlayerWhileARestoreHasYetToMakeIt) {
  StartGame();
  FindComponent<SaveLoad>()->Save();
  Type("kill");
  // The death screen comes up four seconds after the death, and its LoadGame button is needed
  // next.
  Do("wait 4.1");
  Tap({"LoadGame"});
  Do("wait 1");
  // The lines below mean something only while the player is missing, so the test stops here if the
  // restore has already made one.
  ASSERT_FALSE(Health::instance);
  for (const std::string_view line : {"spawn 096", "spawn 106", "spawnitem medkit", "weed"}) {
    EXPECT_THAT(Type(line), ElementsAre("Player not found.")) << line;
  }
  Do("wait 8");
  EXPECT_THAT(Type("spawn 096"), ElementsAre("096 spawned."));
}

TEST_F(ConsoleTest, RevivesBeforeAndAfterTheDeathScreen) {
  StartGame();
  // One second falls before the death screen and five after it. The wait that follows the revival
  // is longer than the screen's delay, so a screen still on its way would be seen.
  for (const int seconds : {1, 5}) {
    Type("godmode on");
    Type("kill");
    Do("wait {}", seconds);
    EXPECT_TRUE(Health::instance->HasDied());
    Type("revive");
    Do("wait 5");
    EXPECT_TRUE(Sight("DeathMSG").is_null());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PlayerBody().IsEnabled());
  }
}

}  // namespace
}  // namespace kessfall
