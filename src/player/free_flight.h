#pragma once

#include "platform/physics/character_controller.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class FirstPersonController;

/// Flight through walls, for developers.
class NoclipController : public Behaviour {
 public:
  static inline bool en = false;  ///< Somebody is flying.

  bool noclipEnabled = false;
  float speed = 0.25f;  ///< Units a frame.

  void EnableNoclip() { SetFlying(true); }
  void DisableNoclip() { SetFlying(false); }

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDestroy() override { en = false; }
  void SetFlying(bool flying);

  Ref<CharacterController> controller;
  Ref<FirstPersonController> fps;
};

}  // namespace kessfall
