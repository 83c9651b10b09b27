#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// On the camera: draws the player's gaze to something, or tilts the camera for the death fall.
class LookAtSomePoint : public Behaviour {
 public:
  Ref<GameObject> toLook;
  Vec3 offset{0};     ///< Added to the target's position; while `test` is set, the camera's Euler angles instead.
  bool test = false;  ///< Tilting, not looking.
  float speed = 5;

  /// Lets the gaze go, if it is still drawn to `target`.
  void LetGoOf(const Ref<GameObject>& target) {
    if (toLook == target) toLook = nullptr;
  }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<GameObject> player;
  Vec3 worldSpace{0};  ///< The point last looked at.
};

/// The player's, on their camera.
LookAtSomePoint& PlayerGaze();

}  // namespace kessfall
