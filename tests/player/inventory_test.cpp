/*
 * Moves things between the floor, the cells and the hand, and checks what they carry along on the
 * way. Lay() puts a thing down, Tap() takes what Hub().pickuphand points at, and Drag(), Drop()
 * and Use() work on cells. On the floor the state of a thing travels as text in the RoomID of its
 * LevelObject, and picking it up turns that text back into the cell's state. Time stands still
 * while the inventory is open, so tests close it before waiting for anything in the world.
 */
#include "facility/level_object.h"
#include "facility/registry.h"
#include "persistence/records.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"
#include "player/blink.h"
#include "player/inventory/cup.h"
#include "player/player.h"
#include "support/player_test.h"

namespace kessfall {
namespace {

using InventoryTest = PlayerTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(InventoryTest, AGameStartsWithTwoDocuments) {
  Do("new another");
  EXPECT_THAT(Carried(), ElementsAre("docORI", "doc173"));
}

TEST_F(InventoryTest, OpeningItStopsTimeAndSound) {
  Give("key1");
  const Ref<AudioSource> ears = PlayerObject().GetComponent<AudioSource>();
  // Without this the later check for silence would prove nothing.
  ASSERT_TRUE(ears->IsPlaying());
  Open();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(ears->IsPlaying());
  Do("tap CloseInventory");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(ears->IsPlaying());
}

TEST_F(InventoryTest, ItemsLyingTogetherAreTakenOneByOneUntilItIsFull) {
  Do("look 0 20");
  // One more than the ten cells hold, and the loop below taps once more still: the eleventh bat
  // has to stay on the floor and in reach.
  for (int i = 0; i < 11; ++i) Lay("bat");
  EXPECT_TRUE(Shows(ItemName("bat")));
  for (int i = 0; i < 12; ++i) Tap();
  EXPECT_EQ(Carried().size(), 10u);
  ASSERT_TRUE(Hub().pickuphand);
  Destroy(Hub().pickuphand);
  Do("wait 0.1");
  EXPECT_FALSE(Shows(ItemName("bat")));
}

TEST_F(InventoryTest, AnItemKeepsItsChargeThroughAMoveADropAndAPickUp) {
  Give("radio").battery = 37;
  Drag(CellAt(0), CellAt(7));
  EXPECT_EQ(CellAt(7).name, "radio");
  EXPECT_EQ(Gear().s2, 0) << "a drag is not also a tap";

  Drop(CellAt(7));
  // The inventory has to close before the wait, or no time would pass in which the radio could
  // land and be noticed.
  Do("key Tab");
  Do("wait 0.1");
  EXPECT_THAT(Carried(), IsEmpty());
  // The charge lies on the floor as the text "37", and the tap below reads it back into the first
  // free cell.
  EXPECT_EQ(Hub().pickuphand->GetComponent<LevelObject>()->RoomID, "37");
  EXPECT_NEAR(Hub().pickuphand->Position().y, Body().Position().y - 1.45f, 0.1f);
  Tap();
  EXPECT_EQ(CellAt(0).battery, 37);
}

TEST_F(InventoryTest, CombiningSaysHowItWent) {
  struct Case {
    std::string_view dragged, target, hint;
    bool usedUp;
  };
  for (const Case& each : std::initializer_list<Case>{
           {"bat", "nav300", "game.inv.navbatreplaced", true},
           {"bat", "navultimate", "game.inv.navnobatplace", false},
           {"18vbat", "nav", "game.inv.navbatnotfit", false},
           {"18vbat", "fineradio", "game.inv.radionobatplace", false},
           {"bat", "finenvgoggles", "game.inv.nvgnobatplace", false},
           {"key2", "clipboard", "game.inv.itemadded", true},
           {"leaflet", "clipboard", "game.inv.cncombine", false},
           {"radio", "bat", "game.inv.cncombine", false},
       }) {
    SCOPED_TRACE(each.hint);
    CellScript& dragged = Give(each.dragged);
    CellScript& target = Give(each.target);
    Drag(dragged, target);
    EXPECT_TRUE(Hints(each.hint));
    // A refused item has to stay in its cell, and an accepted one has to leave it.
    EXPECT_EQ(dragged.used, !each.usedUp);
    // Clears both cells for the next case. The dragged one may have been emptied by the
    // combination already.
    dragged.DeleteItem();
    target.DeleteItem();
  }
}

TEST_F(InventoryTest, AClipboardKeepsItsEntriesOnTheFloorAndGivesThemBack) {
  for (const std::string id : {"clipboard", "fineclipboard"}) {
    CellScript& board = Give(id);
    Drag(Give("doc106"), board);
    Drop(board);
    Do("key Tab");
    Do("wait 0.1");
    // The board is written as one text with ten colons, or twenty for the fine one, so the empty
    // places are kept along with the filled one.
    EXPECT_EQ(Hub().pickuphand->GetComponent<LevelObject>()->RoomID,
              "doc106" + std::string(id == "clipboard" ? 10 : 20, ':'));
    Tap();

    Use(board);
    const Ref<CellScript> first = FindObject("Entry0")->GetComponent<CellScript>();
    const Ref<CellScript> last = FindObject("Entry9")->GetComponent<CellScript>();
    // Moves the paper from place 0 to place 9 inside the open board, so the board's own list has
    // to change with its cells.
    Drag(*first, *last);
    EXPECT_EQ(board.clipboardItems[0], "");
    EXPECT_EQ(board.clipboardItems[9], "doc106");
    Drop(*last);
    EXPECT_THAT(board.clipboardItems, testing::Each(""));
    Do("key Tab");
    Do("wait 0.1");
    // What is picked up here is the document that was dropped out of the board, while the board
    // itself stayed in its cell.
    Tap();
    EXPECT_THAT(Carried(), ElementsAre(id, "doc106"));
    board.DeleteItem();
    CellAt(1).DeleteItem();
  }
}

TEST_F(InventoryTest, ACardCountsOnlyWhileItIsInTheHand) {
  Use(Give("key4"));
  Do("wait 1");
  EXPECT_EQ(Hub().UseKeyCard, 4);
  // With a card in the hand the key puts the card away and does not open the inventory as well.
  Do("key Tab");
  EXPECT_EQ(Hub().UseKeyCard, 0);
  EXPECT_FALSE(Inventory::instance->show);
}

TEST_F(InventoryTest, FirstAidActsWhenItsMeterIsFullAndNotIfItIsCancelled) {
  CellScript& kit = Give("firstaid");
  Use(kit);
  EXPECT_TRUE(Hints("game.inv.firstaid"));

  // Below 1 a wound does not bleed, so Injuries keeps exactly this value until the kit changes it.
  Body().Injuries = 0.8f;
  Use(kit);
  Do("wait 4");
  EXPECT_FALSE(PlayerBody().IsEnabled());
  Do("key Tab");
  // Together with the 4 seconds above this makes 9, more than the roughly 8.5 that the meter
  // needs. A meter that ran on after the cancelling would have used up the kit by now.
  Do("wait 5");
  EXPECT_TRUE(PlayerBody().IsEnabled());
  EXPECT_TRUE(kit.used);

  Use(kit);
  Do("wait 8.2");
  EXPECT_EQ(Body().Injuries, 0.8f);
  Do("wait 0.3");
  EXPECT_EQ(Body().Injuries, 0.5f);
  EXPECT_TRUE(Hints("game.inv.firstaid.a4"));
  EXPECT_FALSE(kit.used);
  EXPECT_FALSE(Inventory::instance->useitem);
  EXPECT_TRUE(PlayerBody().IsEnabled());
}

TEST_F(InventoryTest, AVestGoesOnWhenItIsPickedUpAndLeavesNoRoomForAnother) {
  Give("vest");
  // Nothing is tapped or used here; having the vest is enough to start putting it on, and by then
  // that is finished.
  Do("wait 8.5");
  EXPECT_EQ(Gear().wearingVest, kVest);
  Lay("finevest");
  Tap();
  EXPECT_TRUE(Hints("game.inv.haveVest"));
  EXPECT_THAT(Carried(), ElementsAre("vest"));
}

TEST_F(InventoryTest, ADrinkActsOnceAndItsEmptyCupCanBePickedUp) {
  Hub().zrn294.push_back(
      {.names = {"Tonic"}, .message = "Bitter.", .damage = 0.25f, .blinkEffect = 2, .blinkEffectTimer = 9});
  const Ref<ItemScript> cup = LayItem(Content::Get<Template>("cup"), Body().Position());
  // The cup learns its drink from this text, so it is set before the wait. "TONIC" finds the drink
  // named "Tonic", as the saved cup name below shows.
  cup->GetComponent<LevelObject>()->RoomID = "TONIC";
  Do("wait 0.1");
  EXPECT_EQ(cup->itemText, "Cup of TONIC");
  Tap();
  Use(CellAt(0));
  // The second use meets an empty cup, so the damage stays at 0.25 and does not reach 0.5.
  Use(CellAt(0));
  EXPECT_EQ(Body().Injuries, 0.25f);
  EXPECT_EQ(FindComponent<Blink>()->BlinkEffect, 2);
  EXPECT_EQ(CellAt(0).GetSaveObject().cupName, "Tonic");

  Drop(CellAt(0));
  EXPECT_FALSE(CellAt(0).GetSaveObject().cupName);
  Do("key Tab");
  Do("wait 0.1");
  EXPECT_EQ(Hub().pickuphand->GetComponent<Cup>()->cupName, "Empty Cup");
  Tap();
  EXPECT_THAT(Carried(), ElementsAre("cup"));
}

TEST_F(InventoryTest, TheExchangeTakesAWornMaskOffOrElseTakesBlood) {
  Use(Give("gasmask"));
  const Ref<ItemScript> machine = Lay("1162");
  Tap();
  EXPECT_EQ(Gear().s1, 0);
  EXPECT_THAT(Carried(), IsEmpty());
  EXPECT_EQ(Body().Bloodloss, 0);
  EXPECT_EQ(Hub().pickuphand, machine->cantTouch);

  // The mask is gone and nothing else is carried, so this time the exchange has only blood to
  // take. Calling AddItem directly avoids a tap, which would go to the thing that now lies in
  // reach.
  Inventory::instance->AddItem(*machine);
  EXPECT_EQ(Body().Bloodloss, 27);
}

TEST_F(InventoryTest, TheKeypadCodesShowOnTheirOwnDocumentsOnly) {
  Use(Give("docAC"));
  EXPECT_TRUE(Shows(Hub().AccessCode));
  Do("key Backspace");
  Use(Give("doc372"));
  EXPECT_TRUE(Shows(Hub().MTCode));
  // The text of the document read before must not linger on the new one.
  EXPECT_FALSE(Shows(Hub().AccessCode));
  Do("key Tab");
  EXPECT_FALSE(Gear().documentObject->IsActive());
}

TEST_F(InventoryTest, ASaveMonitorOffersItsButtonOnTheMiddleDifficultyWhileThePlayerStays) {
  Lay("screen");
  Tap();
  EXPECT_FALSE(Shows("Save"));
  Begin("euclid");
  // Begin() started another game, so a new monitor is needed in place of the one laid before.
  const Ref<ItemScript> monitor = Lay("screen");
  Tap();
  EXPECT_TRUE(Shows("Save"));
  // Moving the monitor away stands in for the player leaving; at 3.1 units the offer ends and
  // Gear() lets go of the monitor.
  monitor->Owner().SetPosition(Body().Position() + kUp * 3.1f);
  Do("wait 0.1");
  EXPECT_FALSE(Shows("Save"));
  EXPECT_FALSE(Gear().monitor);
}

// A missing clip is an error line, and a missing text shows its key.
TEST_F(InventoryTest, EveryItemCanBeUsed) {
  // Some of the items harm whoever uses them, and a death would stop the loop from using the rest.
  Body().godmode = true;
  for (const Asset<Template>& source : ResourcesManager::instance->Objects) {
    const ItemScript* item = source->Peek<ItemScript>();
    // These send the player elsewhere.
    if (!item || item->prefab == "veryfinefirstaid" || item->prefab.ends_with("1499")) continue;
    SCOPED_TRACE(item->prefab);
    CellAt(0).Hold(CarriedItem::Like(*item));
    Use(CellAt(0));
    EXPECT_THAT(ItemName(item->prefab), testing::Not(testing::StartsWith("game.")));
    EXPECT_THAT(Hub().Hint(), testing::Not(testing::StartsWith("game.")));
    CellAt(0).DeleteItem();
    // The key would open an inventory that is closed, so it is pressed just when one is open.
    if (Inventory::instance->show) Do("key Tab");
    EXPECT_EQ(Gear().s1 + Gear().s2, 0);
  }
}

}  // namespace
}  // namespace kessfall
