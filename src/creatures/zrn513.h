#pragma once

#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// 513-1, which attends whoever has rung the bell. Now and then it hangs in a room nearby; once seen it rings, and
/// drifts away to the next. It is harmless.
class ZRN5131 : public Behaviour {
 public:
  bool waitForPlayer = false;  ///< Placed, and not yet seen.
  bool Waypoint = false;       ///< Leaving for `way`.
  bool timer = false;          ///< Resting after an appearance.
  Ref<GameObject> way;         ///< A room.

  /// Places it over the room ahead of it that is nearest to the player, if there is one.
  void Appear();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void miniUpdate();
  void moveToWaypoint() { Waypoint = true; }
  void timerwait() { timer = false; }

  /// The room nearest to `from`, of those that lie from the player in the direction that the creature faces.
  Ref<GameObject> NearestRoomAhead(const Vec3& from, const Ref<GameObject>& except = nullptr) const;
  void Shiver();
  void RingIfSeen();
  void Leave();

  Ref<SkinnedMeshRenderer> mesh;
};

}  // namespace kessfall
