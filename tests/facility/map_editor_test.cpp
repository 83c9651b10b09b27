/*
 * Works the map editor through its screen as a player would: choosing pieces, pressing cells,
 * naming, saving, opening and playing a map. Presses are given as points on the ground and turned
 * into screen positions through the main camera. The result is read back as lines of name, cell
 * and turn, which can be compared even after a restart.
 */
#include "facility/editor/map_editor.h"

#include "drive/menus.h"
#include "persistence/save_files.h"
#include "platform/render/camera.h"
#include "platform/storage/storage.h"
#include "player/player.h"
#include "support/menu_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;

class MapEditor : public MenuTest {
 protected:
  MapEditor() { Open(); }

  void Open() {
    Do("wait 0.1");
    Tap({"Mods", "MapEditor"});
    Do("wait 0.1");
  }

  static ME_Grid& Grid() { return *FindComponent<ME_Grid>(); }

  void Choose(std::string id) {
    Grid().RoomName = std::move(id);
    // Takes no argument, so the name has to be in place before the call.
    Grid().ChangeRoom();
  }

  void Press(const Vec3& ground, PointerButton button = PointerButton::kPrimary) {
    // A click is a press and a release at the same spot, which the camera must have in view.
    for (const auto phase : {PointerEvent::Phase::kPress, PointerEvent::Phase::kRelease})
      drive::Feed(*driver, PointerEvent{phase, Camera::Main()->WorldToScreen(ground), PointerEvent::kMouse, button});
  }

  void Name(std::string_view name) {
    Tap({"NameField"});
    Do("type {}", name);
  }

  static std::vector<std::string> Layout() {
    std::vector<std::string> layout;
    for (const Ref<GameObject>& object : Grid().Placed()) {
      // Rounds to the nearest cell, so a piece lying off the centre is still listed under its
      // cell.
      const Cell cell(glm::round(Vec2(object->Position().x, object->Position().z) / kCellSize));
      layout.push_back(fmt::format("{} {},{} {:.0f}", object->Name(), cell.x, cell.y, object->LocalEulerAngles().y));
    }
    return layout;
  }
};

TEST_F(MapEditor, AMapIsBuiltSavedReopenedAndPlayed) {
  const Vec3 first = CellCenter({9, 9});
  const Vec3 second = CellCenter({10, 9});
  // Presses near a corner of each cell, to show that the whole cell answers and not just its
  // middle.
  for (const Vec3& cell : {first, second, CellCenter({9, 8})}) Press(cell + Vec3(-9, 0, 9));
  // A second press takes the room away again, so the list below has nothing at 9,8.
  Press(CellCenter({9, 8}));
  // The other button turns a room by 90; the next lines do the same to the second room with the
  // main button in turning mode.
  Press(first, PointerButton::kSecondary);
  Tap({"Turning"});
  Press(second);
  Tap({"Turning"});
  Choose("key3");
  Press(second + Vec3(1, 0, 1));
  const auto built = Layout();
  EXPECT_THAT(built, ElementsAre("room2 9,9 90", "room2 10,9 90", "key3 10,9 0"));
  Name("../my map");
  Tap({"Save"});
  // The name loses its dots, slash and space, so it can't lead out of the map folder.
  EXPECT_THAT(Storage::List(kTemplateFolder), ElementsAre("mymap.MT"));

  Restart();
  Open();
  Tap({"MapsTab", "mymap", "Open"});
  EXPECT_EQ(Layout(), built);
  EXPECT_EQ(Grid().UsedPositions.size(), 3u);

  Tap({"PlayMap"});
  drive::PassLoadingScreen(*driver);
  Do("wait 1");
  EXPECT_LT(Distance(PlayerObject().Position(), first), kCellSize / 2);
  // Stops in line with the key, which lies 1 to the side.
  Do("walk {} 0 {}", second.x, second.z + 1);
  Do("tap 640 360");
  EXPECT_THAT(Do("state")["inventory"].get<std::vector<std::string>>(), testing::Contains("key3"));

  Do("save");
  // Saving the game must leave the map itself as it was, with its two rooms; the key isn't one.
  Do("load mymap.MT");
  EXPECT_EQ(Do("level")["rooms"].size(), 2u);
}

TEST_F(MapEditor, WhatCannotBeDoneIsSaidAndCostsNoWork) {
  // Both the room and the name are missing here, and the room is asked for first.
  Tap({"PlayMap"});
  EXPECT_EQ(Sight("Status")["text"], "Place a room first.");
  Press(CellCenter({9, 9}));
  Tap({"PlayMap"});
  EXPECT_EQ(Sight("Status")["text"], "Give the map a name first.");
  Name("missing");
  Tap({"Open"});
  EXPECT_EQ(Sight("Status")["text"], "No map of that name could be read.");
  // The failed opening must leave the unsaved room in place.
  EXPECT_THAT(Layout(), ElementsAre("room2 9,9 0"));
}

}  // namespace
}  // namespace kessfall
