#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class RotateObject;

/// A helicopter over gate B. It flies in straight lines, with its nose to whatever it is watching.
class Apache : public Behaviour {
 public:
  Ref<GameObject> smoke;

  void Crash();
  /// Leaves the site.
  void Return();
  /// Turns from the player to `LookPoint`, and starts to wander among its `points`.
  void ChangeLook() { lookAtPlayer = false; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void FlyTo(Ref<GameObject> place, float unitsPerSecond);
  void Arrive();
  void TurnTo(const Vec3& target);

  Ref<AudioSource> Propeller;
  Ref<GameObject> Way;  ///< Where it is going.
  Ref<GameObject> LookPoint, PointCrash, returnPoint;
  std::vector<Ref<GameObject>> points;
  Ref<RotateObject> rotate;  ///< Its spin as it falls.
  float speed = 1.5f;
  bool WayGG = false;  ///< It is under way.
  bool lookAtPlayer = false;
  bool PlayerDetected = false;
};

/// How a helicopter at `position` hangs while it watches `target`: nose down, and the more so the nearer it is.
Quat HoverRotation(const Vec3& position, const Vec3& target);

}  // namespace kessfall
