#pragma once

#include <map>
#include <optional>
#include <vector>

#include "drive/way/means.h"
#include "platform/scene/game_object.h"

namespace kessfall::drive {

/// One stretch of a route.
struct Leg {
  enum class Kind { kWalk, kDoor, kElevator, kForest };

  Kind kind = Kind::kWalk;
  Vec3 to;
  Ref<DoorScript> door;  ///< What to open to begin it.
};

/// The running level as places joined by walks, doors, elevators and the forest. A walk is a path on the navigation
/// mesh that stays in one room and passes no door, so what can be reached depends on the `Means` alone.
class LevelMap {
 public:
  LevelMap();

  /// The way to the nearest of `goals` that can be reached, with the index of that goal.
  std::optional<std::pair<size_t, std::vector<Leg>>> Route(const Vec3& from, const std::vector<Vec3>& goals,
                                                           const Means& means);

 private:
  using PlaceId = size_t;

  struct Link {
    Leg leg;
    PlaceId to;
    float length;
  };

  struct Place {
    Vec3 position;
    const GameObject* room;
    std::vector<Link> links;
    size_t walksKnown = 0;  ///< How many of its room's places a walk has been sought to.
  };

  struct Area {
    std::vector<PlaceId> places;
    std::vector<Ref<DoorScript>> doors;
  };

  PlaceId PlaceAt(const Vec3& position);
  PlaceId PlaceBeside(const DoorScript& door, float side);
  void Join(PlaceId from, PlaceId to, Leg::Kind kind, DoorScript& door, float length);
  void AddDoor(DoorScript& door);
  void AddElevators();
  void AddForest();
  const std::vector<Link>& LinksFrom(PlaceId id);
  const GameObject* RoomAt(const Vec3& position) const;

  std::vector<std::pair<Bounds, const GameObject*>> roomBoxes_;
  std::vector<Place> places_;
  std::map<const GameObject*, Area> areas_;
};

}  // namespace kessfall::drive
