/*
 * Holds the navigation mesh with the running agents and obstacles, and answers queries through it.
 * Before the first Build, Sample and FindPath find nothing and Step does nothing. Obstacles aren't
 * part of the mesh: FindPath only cuts a finished path short at them.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// A squad that gets its orders all at once plans over a few frames.
constexpr int kPlansPerFrame = 2;

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

// Defined here, where NavMesh is complete, since the unique_ptr has to be able to delete it.
Navigation::Navigation() = default;

Navigation::~Navigation() = default;

void Navigation::Build() {
  std::vector<PlacedMesh> meshes;
  for (const Ref<NavSurface>& surface : FindComponents<NavSurface>(Inactive::kInclude)) {
    if (surface->IsEnabled()) meshes.emplace_back(surface->mesh, surface->Owner().WorldMatrix());
  }
  Navigation& self = Live();
  self.mesh_ = std::make_unique<NavMesh>(std::move(meshes));
  // Polygon references into the old mesh mean nothing in the new one.
  for (const auto& [serial, agent] : self.agents_) agent->LoseFooting();
}

std::optional<Vec3> Navigation::Sample(const Vec3& point, float reach) {
  const std::optional<NavMesh::Spot> spot = Live().mesh_ ? Live().mesh_->Locate(point, reach) : std::nullopt;
  return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath Navigation::FindPath(const Vec3& from, const Vec3& to, Obstacles obstacles) {
  NavMesh* mesh = Live().mesh_.get();
  const auto start = mesh ? mesh->Locate(from, kReach) : std::nullopt;
  const auto goal = start ? mesh->Locate(to, kReach) : std::nullopt;
  if (!goal) return {};

  const NavMesh::Route route = mesh->FindRoute(*start, *goal);
  NavPath path{route.complete ? PathStatus::kComplete : PathStatus::kPartial,
               mesh->Corners(start->position, route.end, route.polygons)};
  // Cuts the path at the first blocked leg. With corners at 0, 10 and 20 on a line and an obstacle
  // 4 into the second leg, it ends at 14; the resize also ends the loop.
  for (size_t i = 1; obstacles == Obstacles::kBlock && i < path.corners.size(); ++i) {
    const std::optional<float> free = Live().DistanceToObstacle(path.corners[i - 1], path.corners[i]);
    if (!free) continue;
    path.corners[i] = MoveTowards(path.corners[i - 1], path.corners[i], *free);
    path.corners.resize(i + 1);
    path.status = PathStatus::kPartial;
  }
  return path;
}

std::optional<float> Navigation::DistanceToObstacle(const Vec3& from, const Vec3& to) const {
  // At knee height, since a door's obstacle needn't reach the floor.
  Bounds line;
  line.Include(from + kUp);
  line.Include(to + kUp);
  std::optional<float> nearest;
  for (const auto& [serial, obstacle] : obstacles_) {
    // The world bounds are only a quick test; a turned box fills just part of them.
    if (!obstacle->WorldBounds().Intersects(line)) continue;
    const std::optional<float> distance = obstacle->DistanceAlong(from + kUp, to + kUp);
    if (distance && *distance < nearest.value_or(kInfinity)) nearest = distance;
  }
  return nearest;
}

void Navigation::Step() {
  if (!mesh_ || Time::Delta() == 0) return;
  std::vector<const NavAgent*> crowd;
  int plansLeft = kPlansPerFrame;
  // All agents look for their footing before one moves, so the crowd is whole for each Step. With
  // five due at once, two plan now and three wait for a later frame.
  for (const auto& [serial, agent] : agents_) {
    if (!agent->FindFooting()) continue;
    crowd.push_back(agent);
    if (plansLeft > 0 && agent->PlanIfDue()) --plansLeft;
  }
  for (const auto& [serial, agent] : agents_) agent->Step(crowd);
}

}  // namespace kessfall
