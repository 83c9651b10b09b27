/*
 * Moves one object along a route over the navigation mesh, keeping its place and route in a Detour
 * corridor. SetDestination only records a wish; FindFooting ties the object to the mesh, PlanIfDue
 * turns the wish into a route, and Step walks a frame's worth of it. Step neither finds footing
 * nor plans, so those two must come first. placedAt_ tells the agent's own moves from those made
 * by others, and plannedFor_ whether the route still fits the destination.
 */
#include "platform/navigation/nav_agent.h"

#include <DetourPathCorridor.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/navigation/nav_mesh.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kArrived = 0.02f;
/// A destination that creeps along, like someone who is chased, is planned for only so often.
constexpr float kCreepDistance = 3;
constexpr double kReplanSeconds = 0.25;
/// Destinations are often picked blindly, inside a wall or up in the air.
constexpr float kDestinationReach = 8;
constexpr double kShortcutSeconds = 0.5;
constexpr float kShortcutRange = 15;
constexpr int kCornersAhead = 4;

/// The gap at which an agent starts to step around another.
constexpr float kCourtesyGap = 1.5f;
constexpr float kSameFloor = 2;
/// Giving way takes at most this share of an agent's speed, so it always makes headway.
constexpr float kGiveWayShare = 0.6f;

}  // namespace

KESSFALL_COMPONENT(NavAgent);

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("acceleration", acceleration);
  fields.Optional("angularSpeed", angularSpeed);
  fields.Optional("stoppingDistance", stoppingDistance);
  fields.Optional("radius", radius);
  fields.Optional("baseOffset", baseOffset);
  fields.Optional("updateRotation", updateRotation);
  fields.Optional("isStopped", isStopped);
  fields.State("destination", destination_);
  fields.State("velocity", velocity_);
}

void NavAgent::OnEnable() {
  if (!corridor_) {
    corridor_ = std::make_unique<dtPathCorridor>();
    corridor_->init(NavMesh::kLongestRoute);
  }
  LoseFooting();
  Navigation::Live().agents_.emplace(Serial(), this);
}

void NavAgent::OnDisable() {
  Navigation::Live().agents_.erase(Serial());
  ResetPath();
}

void NavAgent::SetDestination(const Vec3& destination) { destination_ = destination; }

void NavAgent::ResetPath() {
  destination_.reset();
  plannedFor_.reset();
  pace_ = 0;
  velocity_ = Vec3(0);
}

bool NavAgent::Warp(const Vec3& position) {
  const std::optional<Vec3> floor = Navigation::Sample(position);
  // Without floor the object still moves, but the result is false. placedAt_ keeps its old value,
  // so the next FindFooting notices the jump and locates the agent again.
  Owner().SetPosition(floor ? *floor + kUp * baseOffset : position);
  ResetPath();
  return floor.has_value();
}

Vec3 NavAgent::Feet() const { return glm::make_vec3(corridor_->getPos()); }

void NavAgent::PlaceObject(const Vec3& feet) {
  Owner().SetPosition(feet + kUp * baseOffset);
  // Read back instead of computed again, so that the exact comparison in FindFooting holds.
  placedAt_ = Position();
}

void NavAgent::LoseFooting() {
  placedAt_.reset();
  onMesh_ = false;
}

bool NavAgent::FindFooting() {
  NavMesh* mesh = Navigation::Live().mesh_.get();
  if (!mesh || !IsRunning()) return false;
  // Unmoved since the last look, so the last answer stands, also when it was no: an agent off the
  // mesh is searched for again only once it moves.
  if (placedAt_ == Position()) return onMesh_;
  placedAt_ = Position();
  // The reset below cuts the corridor down to one polygon, so the old route is gone and must be
  // planned again.
  plannedFor_.reset();
  const std::optional<NavMesh::Spot> spot = mesh->Locate(Position() - kUp * baseOffset, Navigation::kReach);
  onMesh_ = spot.has_value();
  if (!spot) return false;
  corridor_->reset(spot->polygon, glm::value_ptr(spot->position));
  PlaceObject(spot->position);
  return true;
}

bool NavAgent::PlanIfDue() {
  if (!destination_) return false;
  // No plan yet counts as infinitely far and plans at once. A shift of 5 also plans at once, one
  // of 1 waits until 0.25 s after the last plan, and 0 plans nothing.
  const float shift = plannedFor_ ? Distance(*plannedFor_, *destination_) : kInfinity;
  if (shift == 0 || (shift < kCreepDistance && Time::Now() < plannedAt_ + kReplanSeconds)) return false;
  Plan();
  return true;
}

void NavAgent::Plan() {
  NavMesh& mesh = *Navigation::Live().mesh_;
  plannedFor_ = destination_;
  plannedAt_ = Time::Now();
  const NavMesh::Spot start{corridor_->getFirstPoly(), Feet()};
  std::optional<NavMesh::Spot> goal = mesh.Locate(*destination_, Navigation::kReach);
  if (!goal) goal = mesh.Locate(*destination_, kDestinationReach);
  // With no floor near the destination, the goal is the start itself.
  const NavMesh::Route route = mesh.FindRoute(start, goal.value_or(start));
  corridor_->setCorridor(glm::value_ptr(route.end), route.polygons.data(), static_cast<int>(route.polygons.size()));
}

float NavAgent::RemainingDistance() {
  // 0 also stands for no destination or no footing, so it is no proof of arrival.
  if (!destination_ || !FindFooting()) return 0;
  PlanIfDue();
  const std::span polygons(corridor_->getPath(), static_cast<size_t>(corridor_->getPathCount()));
  NavPath rest;
  rest.corners = Navigation::Live().mesh_->Corners(Feet(), glm::make_vec3(corridor_->getTarget()), polygons);
  return rest.Length();
}

NavAgent::Leg NavAgent::NextLeg() {
  if (!plannedFor_) return {};
  NavMesh& mesh = *Navigation::Live().mesh_;
  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags;
  std::array<dtPolyRef, kCornersAhead> polygons;
  const auto count = static_cast<size_t>(corridor_->findCorners(
      glm::value_ptr(corners[0]), flags.data(), polygons.data(), kCornersAhead, &mesh.Query(), &mesh.Filter()));
  if (count == 0) return {};
  if (count > 1 && Time::Now() >= nextShortcutAt_) {
    nextShortcutAt_ = Time::Now() + kShortcutSeconds;
    corridor_->optimizePathVisibility(glm::value_ptr(corners[1]), kShortcutRange, &mesh.Query(), &mesh.Filter());
  }

  Leg leg{Flattened(corners[0] - Feet()), kInfinity};
  // The last corner is the target only with this flag. A first corner 2 away and a target 3 beyond
  // it give 5; a target past the corners asked for leaves infinity, which keeps UpdatePace from
  // braking.
  if (flags[count - 1] & DT_STRAIGHTPATH_END) {
    leg.remaining = glm::length(leg.offset);
    for (size_t i = 1; i < count; ++i) leg.remaining += Distance(corners[i - 1], corners[i]);
  }
  return leg;
}

void NavAgent::UpdatePace(float remaining) {
  const float toGo = remaining - stoppingDistance;
  if (toGo <= 0) {
    pace_ = 0;
    return;
  }
  pace_ = std::min(speed, pace_ + acceleration * Time::Delta());
  // The highest speed that can still be braked to rest in time: an acceleration of 8 with 1 to go
  // gives 4.
  if (acceleration > 0) pace_ = std::min(pace_, std::sqrt(2 * acceleration * toGo));
}

// Adds up two urges: away from those it overlaps, and around those it would run into. Without a
// heading, right is zero and nobody is ahead, so only the first is left.
Vec3 NavAgent::GiveWay(std::span<const NavAgent* const> crowd, const Vec3& heading, float remaining) const {
  const Vec3 feet = Feet();
  const Vec3 right = glm::cross(kUp, heading);
  Vec3 urge(0);
  for (const NavAgent* other : crowd) {
    const Vec3 offset = other->Feet() - feet;
    const float distance = glm::length(Flattened(offset));
    const float gap = distance - radius - other->radius;
    if (other == this || gap > kCourtesyGap || std::abs(offset.y) > kSameFloor) continue;
    // Two on the very same spot part by scene order.
    const Vec3 towards =
        distance > kArrived ? Flattened(offset) / distance : kRight * (Serial() < other->Serial() ? 1.f : -1.f);
    if (gap < 0) urge += towards * (gap / radius);

    const float aside = glm::dot(offset, right);
    const bool closing = glm::dot(heading * pace_ - other->velocity_, towards) > kArrived;
    if (closing && glm::dot(towards, heading) > 0 && std::abs(aside) < radius + other->radius && distance < remaining) {
      // Someone to the right is passed on the left, anyone else on the right, so two who meet
      // head-on both step to their own right. A gap of 0.75 gives half strength.
      urge += right * ((aside > kArrived ? -1.f : 1.f) * Clamp01(1 - gap / kCourtesyGap));
    }
  }
  return MoveTowards(Vec3(0), urge, 1) * (kGiveWayShare * (pace_ > 0 ? pace_ : speed));
}

void NavAgent::Step(std::span<const NavAgent* const> crowd) {
  velocity_ = Vec3(0);
  if (!onMesh_) return;
  if (isStopped) {
    pace_ = 0;
    return;
  }
  const Leg leg = NextLeg();
  UpdatePace(leg.remaining);
  // A new destination that isn't planned for yet must survive arrival at the old one.
  if (plannedFor_ && plannedFor_ == destination_ && leg.remaining < kArrived) ResetPath();

  const Vec3 heading = pace_ > 0 ? Normalized(leg.offset) : Vec3(0);
  const float stride = std::min(pace_ * Time::Delta(), glm::length(leg.offset));
  const Vec3 motion = heading * stride + GiveWay(crowd, heading, leg.remaining) * Time::Delta();
  if (motion != Vec3(0)) Advance(MoveTowards(Vec3(0), motion, speed * Time::Delta()));
  if (updateRotation && heading != Vec3(0)) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
  }
}

void NavAgent::Advance(Vec3 motion) {
  Navigation& navigation = Navigation::Live();
  const Vec3 from = Feet();
  const Vec3 direction = Normalized(motion);
  // Looks a radius beyond the step to keep the body clear: 0.7 free with a radius of 0.5 allows a
  // move of 0.2.
  if (const auto free = navigation.DistanceToObstacle(from, from + motion + direction * radius)) {
    motion = direction * std::max(*free - radius, 0.0f);
  }
  const Vec3 to = from + motion;
  corridor_->movePosition(glm::value_ptr(to), &navigation.mesh_->Query(), &navigation.mesh_->Filter());
  // The mesh may stop or bend the move, so velocity comes from where the feet really went. Delta
  // isn't 0 here, since Step would then have had no motion to pass on.
  velocity_ = (Feet() - from) / Time::Delta();
  PlaceObject(Feet());
}

}  // namespace kessfall
