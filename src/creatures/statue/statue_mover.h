#pragma once

#include <optional>

#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The point of the scenery straight below `from`, if there is one within `reach`.
std::optional<Vec3> FloorBelow(const Vec3& from, float reach);

/// Drags the statue straight at its target, and along whatever is in the way. It knows no map.
class ZRN173Mover : public Behaviour {
 public:
  Ref<GameObject> Destino;  ///< The target; with none it stands.
  float speed = 0.5f;       ///< Units for each physics step.
  /// Physics steps it may still take towards its target, or any number below 0. A blink lasts so many steps of game
  /// time however long the frames are that cover them, so a frame that stalls doesn't carry it further.
  int stepsLeft = -1;

  void Describe(Fields& fields) override;

 private:
  void Awake() override { controller = GetComponent<CharacterController>(); }
  void FixedUpdate() override;

  /// The way to go in this step.
  Vec3 RayPath(const GameObject& destino);
  Vec3 SlideOn(const Vec3& origin, const Vec3& desired, const GameObject& destino);
  std::optional<RaycastHit> Feel(const Vec3& origin, const Vec3& direction) const;

  Ref<CharacterController> controller;
  LayerMask layer = Physics::kRayLayers;  ///< What it feels for.
  float margenColision = 3;               ///< How far ahead it feels.
  bool bloqueado = false;                 ///< It is sliding along an obstacle,
  Vec3 direccionBloqueo{0};               ///< which lies this way,
  Vec3 direccionEscape{0};                ///< in this direction.
};

}  // namespace kessfall
