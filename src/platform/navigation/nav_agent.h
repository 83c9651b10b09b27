#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

class dtPathCorridor;

namespace kessfall {

/// Walks its object over the navigation mesh. Agents give way to one another but never block one another, so a crowd
/// can't jam a doorway. Writing the object's position moves the agent, which then heads on from there.
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 240;  ///< Degrees a second.
  float stoppingDistance = 0;
  float radius = 0.5f;
  float baseOffset = 0;        ///< The height of the object's origin above the floor, in world units.
  bool updateRotation = true;  ///< Turns the object the way it walks.
  bool isStopped = false;      ///< Halts it without forgetting where it was going.

  NavAgent();
  ~NavAgent() override;

  /// Cheap enough for every frame. If the place can't be reached, the agent gets as near as it can. Switching the
  /// agent off forgets it.
  void SetDestination(const Vec3& destination);
  void ResetPath();
  /// Puts it on the floor nearest to `position`, with nowhere to go. If there is none, it is put at `position` itself
  /// and the answer is false.
  bool Warp(const Vec3& position);

  /// Along its path; 0 when it has none.
  float RemainingDistance();
  const Vec3& Velocity() const { return velocity_; }

  void Describe(Fields& fields) override;

 private:
  friend class Navigation;

  /// The next straight piece of the path.
  struct Leg {
    Vec3 offset{0};
    float remaining = 0;  ///< To the end of the path; infinite while that is many corners away.
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Keeps it on the mesh, wherever the object has been put. False if there is no floor near.
  bool FindFooting();
  void LoseFooting();
  bool PlanIfDue();
  void Plan();
  void Step(std::span<const NavAgent* const> crowd);
  Leg NextLeg();
  void UpdatePace(float remaining);
  /// The velocity that keeps it off the others.
  Vec3 GiveWay(std::span<const NavAgent* const> crowd, const Vec3& heading, float remaining) const;
  void Advance(Vec3 motion);
  Vec3 Feet() const;
  void PlaceObject(const Vec3& feet);

  std::unique_ptr<dtPathCorridor> corridor_;
  std::optional<Vec3> placedAt_;  ///< The object's position when the agent last looked.
  bool onMesh_ = false;
  std::optional<Vec3> destination_;
  std::optional<Vec3> plannedFor_;
  double plannedAt_ = 0;
  double nextShortcutAt_ = 0;
  float pace_ = 0;
  Vec3 velocity_{0};
};

}  // namespace kessfall
