/*
 * Builds the facility from a seed: it draws a plan, picks a template for each planned room, places
 * and turns it, and ends with the overlap repair and the forest. One random stream runs through
 * the plan, the template draws, the tunnels and the turns. StreamForTunnels repeats those draws
 * without placing anything, so a change to the draws in CreateRoom has to be made there as well.
 * CompleteMap relies on that replay for rooms that already stand.
 */
#include "facility/generation/map_generator.h"

#include <algorithm>

#include "facility/generation/forest_generator.h"
#include "facility/generation/overlap_repair.h"
#include "facility/generation/tunnel_generator.h"
#include "facility/level_hub.h"
#include "facility/registry.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

constexpr float kPercentForARow = 2.7f;
constexpr std::string_view kTunnelRoom = "room2tunnel";

Asset<Template> RoomNamed(std::string_view name) {
  const Asset<Template> source = ResourcesManager::instance->GetObject(name);
  return source && source->Peek<Rooms>() ? source : nullptr;
}

Asset<Template> DrawRoom(ZoneIndex zone, RoomShape shape, RandomStream& random) {
  struct Match {
    Asset<Template> source;
    int weightSoFar;
  };
  std::vector<Match> matches;
  int weight = 0;
  for (const Asset<Template>& source : ResourcesManager::instance->Objects) {
    const Rooms* room = source->Peek<Rooms>();
    if (!room || room->spawnOnce || room->Shape != shape) continue;
    for (const int listed : room->zone) {
      // Templates number their zones from 1, ZoneIndex from 0. The running total is what the
      // search below looks through, so the matches must stay in this order.
      if (listed == zone + 1) matches.push_back({source, weight += room->Commonness});
    }
  }
  // With weights of 30 and 70 the totals are 30 and 100: a draw of 0 to 30 takes the first
  // template, 31 to 100 the second. The draw is made even when nothing matches.
  const int drawn = random.Range(0, weight + 1);
  const auto chosen = std::ranges::lower_bound(matches, drawn, {}, &Match::weightSoFar);
  return chosen == matches.end() ? nullptr : chosen->source;
}

/// The template of the room's name, or else one drawn by weight. Empty if none fits.
Asset<Template> ChooseRoom(const PlannedRoom& planned, RandomStream& random) {
  // A name that is found costs no draw. If its template is missing, the draw by weight moves the
  // stream on and changes the rooms after it.
  const Asset<Template> named = RoomNamed(planned.name);
  return named ? named : DrawRoom(planned.Zone(), planned.Shape(), random);
}

int DrawTurn(const PlannedRoom& planned, RandomStream& random) {
  if (planned.isCheckpoint) return 0;
  // Only a straight room fits its neighbours both ways, so only it draws, and one in three is
  // reversed. The shape is tested first to keep the other rooms from using up a draw.
  const bool isReversed = planned.Shape() == ROOM2 && random.Range(0, 3) == 1;
  return planned.openings.Turn() + (isReversed ? 180 : 0);
}

void SetCodes(const Plan& plan) {
  RoomTemplates::instance->AccessCode = plan.accessCode;
  RoomTemplates::instance->MTCode = plan.tunnelCode;
  RoomTemplates::instance->SetCodes();
}

/// The seed's stream, run on to where the generator hands it to the tunnels.
RandomStream StreamForTunnels(int seed) {
  RandomStream random(seed);
  const Plan plan = DrawPlan(random);
  for (const PlannedRoom& planned : plan.rooms) {
    const Asset<Template> source = ChooseRoom(planned, random);
    // CreateRoom digs a room's tunnels before it draws the turn, so the replay stops ahead of that
    // turn.
    if (source && source.Name() == kTunnelRoom) break;
    if (source) DrawTurn(planned, random);
  }
  return random;
}

}  // namespace

KESSFALL_COMPONENT(MapGenerator);

void MapGenerator::Describe(Fields& fields) {
  fields.State("randomSeed", randomSeed);
  fields.State("spawnedRooms", spawnedRooms);
}

Routine MapGenerator::CreateMap() {
  Log::Info("Generating a map using the seed {}", randomSeed);
  Random::Seed(randomSeed);
  // The run has the seed's sequence to itself: the rooms of one row start, and may draw, before the next is placed.
  RandomStream random(randomSeed);
  spawnedRooms.clear();

  const Plan plan = DrawPlan(random);
  SetCodes(plan);

  for (int row = Plan::kFirstRow; row >= 1; --row) {
    co_await EndOfFrame();
    // This runs from 2.7 at row 17 to 45.9 at row 1.
    LoadingStatus::SetProgress(static_cast<float>(Layout::MapHeight - row) * kPercentForARow);
    for (const PlannedRoom& planned : plan.rooms) {
      // The plan already lists its rooms by row, so this filter keeps its order, which the replay
      // for the tunnels follows too.
      if (planned.cell.y == row) CreateRoom(planned, random);
    }
  }

  // The repair compares and exchanges rooms across the whole facility, so it waits until the last
  // row stands.
  CheckOverlap(spawnedRooms);
  FindComponent<ForestGenerator>()->Generate(randomSeed);
}

void MapGenerator::CompleteMap() const {
  RandomStream random(randomSeed);
  SetCodes(DrawPlan(random));
  // The search starts from the parent, so it also reaches rooms that lie beside this object and
  // not below it.
  RebuildTunnels(*Owner().Parent(), randomSeed);
  FindComponent<ForestGenerator>()->Generate(randomSeed);
}

void MapGenerator::CreateRoom(const PlannedRoom& planned, RandomStream& random) {
  const Asset<Template> source = ChooseRoom(planned, random);
  if (!source) {
    // The cell stays empty and no turn is drawn; the other rooms are still placed.
    Log::Error("No room of shape {} for zone {}", int{planned.Shape()}, planned.Zone() + 1);
    return;
  }
  const Ref<GameObject> object = Instantiate(source, CellCenter(planned.cell), {}, Owner());
  object->SetActive(true);
  const Ref<Rooms> room = spawnedRooms.emplace_back(object->GetComponent<Rooms>());
  room->x = planned.cell.x;
  room->z = planned.cell.y;
  // The tunnels draw before the turn does. Swapping the two would change both for a given seed.
  if (const auto tunnels = object->GetComponentInChildren<MTGenerator>()) tunnels->CreateMT(random);
  room->Turn(DrawTurn(planned, random));
}

void RebuildTunnels(const GameObject& rooms, int seed) {
  for (const Ref<MTGenerator>& tunnels : rooms.GetComponentsInChildren<MTGenerator>()) {
    RandomStream random = StreamForTunnels(seed);
    tunnels->CreateMT(random);
  }
}

}  // namespace kessfall
