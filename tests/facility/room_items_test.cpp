/*
 * Starts a game, gathers the items laid out in its rooms, and visits them in two rounds. The first
 * round only stands near each one, after which no item may have moved; the second taps until each
 * is taken. Both rounds find their footing by navigation paths, so an item that cannot be
 * approached on foot shows up as one that cannot be picked up.
 */
#include "creatures/way_point.h"
#include "devices/door.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "platform/navigation/navigation.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

constexpr float kPlayerHeight = 1.5f;

class RoomItems : public ScenarioTest {
 protected:
  /// As near as one gets on foot from the doors and way points of its room, which may have several floors.
  static Vec3 PlaceToStand(const ItemScript& item) {
    // Far enough off that the end of a real path is nearer. With no path at all this point itself
    // is returned.
    Vec3 best(1e6f);
    for (const auto& start : item.GetComponentInParent<Rooms>()->Owner().Subtree()) {
      if (!start->GetComponent<NTFWayPoint>() && !start->GetComponent<DoorScript>()) continue;
      const NavPath path = Navigation::FindPath(start->Position(), item.Position(), Navigation::Obstacles::kIgnore);
      if (path.corners.empty()) continue;
      // A path may end short of the item, so its last corner is what counts, not the item's own
      // place.
      if (Distance(path.corners.back(), item.Position()) < Distance(best, item.Position())) best = path.corners.back();
    }
    return best;
  }

  void StandAt(const Vec3& floor) {
    ActivateRoomAt(floor);
    PlayerObject().SetPosition(floor + kUp * kPlayerHeight);
    Do("wait 0.1");
  }

  /// Taps until the item is gone, since what lies beside it may be taken first.
  bool PickUp(const Ref<ItemScript>& item) {
    for (int taps = 0; item && taps < 4; ++taps) {
      // Emptied before each tap, so that items taken earlier do not fill the cells.
      for (const Ref<CellScript>& cell : Inventory::instance->ics) cell->DeleteItem();
      if (Inventory::instance->useitem) Do("key Tab");
      Do("tap 640 360");
    }
    return !item;
  }
};

TEST_F(RoomItems, TheyStayWhereTheyWerePutAndCanBePickedUp) {
  Do("new NO");
  std::vector<std::pair<Ref<ItemScript>, Vec3>> laidOut;
  std::vector<std::string> ids;
  for (const Ref<StartItems>& mark : FindComponents<StartItems>(Inactive::kInclude)) {
    const Ref<ItemScript> item = mark->GetComponent<ItemScript>();
    // PlaceToStand reads the room above the item without a check, so an item outside a room must
    // be dropped here.
    if (!item || !item->GetComponentInParent<Rooms>()) continue;
    laidOut.emplace_back(item, item->Position());
    ids.push_back(item->prefab);
    EXPECT_EQ(item->Name(), item->prefab) << "a save finds an item's template by its name";
  }
  EXPECT_THAT(ids,
              testing::IsSupersetOf({"key1", "key2", "key3", "key4", "key5", "hand", "zrn860", "doc372", "docAC"}));

  // The first round switches each room on and off again.
  for (const auto& [item, place] : laidOut) StandAt(PlaceToStand(*item));
  for (const auto& [item, place] : laidOut) EXPECT_EQ(item->Position(), place) << item->prefab;
  for (const auto& [item, place] : laidOut) {
    // An earlier tap may have taken this one along with its neighbour.
    if (!item) continue;
    // Put together before the tap, since afterwards the item can no longer be asked.
    const std::string what = item->prefab + " in " + item->GetComponentInParent<Rooms>()->roomName;
    StandAt(PlaceToStand(*item));
    EXPECT_TRUE(PickUp(item)) << what;
  }
}

}  // namespace
}  // namespace kessfall
