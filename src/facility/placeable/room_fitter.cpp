/*
 * Chooses a room by trial: rays record what surrounds the gap, then a drawn template is put there
 * and probed again from the same point. Fit compares the two readings and turns the copy until
 * they agree. A copy that cannot agree is switched off and destroyed before the next draw. Both
 * readings use world directions, so they can be compared index by index.
 */
#include "facility/placeable/room_fitter.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kSpawnDelay = 0.1f;
constexpr float kReachBefore = 22;
constexpr float kReachAfter = 20;
constexpr float kProbeHeight = 0.5f;
/// Just beside a doorway.
constexpr float kProbeOffset = 1.1f;
constexpr int kMostDraws = 32;

int Doorways(const RoomSpawner2::Sides& sides) { return std::ranges::count(sides, RoomSpawner2::kDoorway); }

std::string Described(const RoomSpawner2::Sides& sides) {
  return fmt::format("Back = {} Forward = {} Left = {} Right = {}", +sides[3], +sides[2], +sides[0], +sides[1]);
}

}  // namespace

KESSFALL_COMPONENT(RoomSpawner2);
KESSFALL_COMPONENT(RoomSpawner);
KESSFALL_COMPONENT(RoomOpt);

void RoomSpawner2::Describe(Fields& fields) {
  fields.Required("Rooms", Rooms);
  fields.Action("Spawn", this, &RoomSpawner2::Spawn);
}

void RoomSpawner2::Start() { Invoke(&RoomSpawner2::Spawn, kSpawnDelay); }

void RoomSpawner2::Spawn() {
  Log::Info("STARTING CONFIG CALCULATION ONE.");
  const Sides around = Probe(kReachBefore);
  Log::Info("1 = Wall, 0 = Empty, 2 = Doors");
  Log::Info("SPAWN DATA:  {}", Described(around));

  // Draws are independent, so a template may come up again; the limit ends the search where
  // nothing fits.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const int index = Random::Range(0, static_cast<int>(Rooms.size()));
    Log::Info("STARTING SPAWN TEST.Spawning ROOM ARRAY: {}", index);
    const Ref<GameObject> room = Instantiate(Rooms.at(index), Position(), Owner().Rotation());
    Log::Info("Spawning:{}", room->Name());
    if (Fit(*room, around)) return;
    // Out of the next probe's way at once.
    room->SetActive(false);
    Destroy(room);
  }
  Log::Info("No room fits at {}", Owner().Path());
}

bool RoomSpawner2::Fit(GameObject& room, const Sides& around) const {
  for (int turn = 0; turn < 4; ++turn) {
    const Sides placed = Probe(kReachAfter);
    Log::Info("SPAWN DATA FOR NEW ROOM:  {}", Described(placed));
    Log::Info("DoorAmount: {}{}", Doorways(around), Doorways(placed));
    // A turn moves doorways but adds none, so a room with too few is given up without trying the
    // other turns.
    if (Doorways(placed) < Doorways(around)) return false;
    // Only doorways bind. If they are needed at left and forward, a room open at left and back
    // fails as placed but passes after one or three quarter turns.
    if (std::ranges::equal(around, placed,
                           [](Side before, Side after) { return before != kDoorway || after == kDoorway; })) {
      Log::Info("Pass for: {}", room.Name());
      return true;
    }
    Log::Info("Rotate for: {}", room.Name());
    room.Rotate({0, 90, 0});
  }
  return false;
}

RoomSpawner2::Sides RoomSpawner2::Probe(float reach) const {
  const Vec3 center = Position() + kUp * kProbeHeight;
  const auto probe = [&](const Vec3& direction) {
    // The first ray runs beside the opening: if it meets nothing, the side is empty. If it hits
    // and the ray through the middle does not, the wall has a gap there, which is a doorway.
    if (!Physics::Raycast(center + glm::cross(direction, kUp) * kProbeOffset, direction, reach)) return kEmpty;
    const auto wall = Physics::Raycast(center, direction, reach);
    if (wall) Log::Info("{}", wall->Object().Name());
    return wall ? kWall : kDoorway;
  };
  return {probe(-kRight), probe(kRight), probe(kForward), probe(-kForward)};
}

}  // namespace kessfall
