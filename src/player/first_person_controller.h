#pragma once

#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "player/mouse_look.h"

namespace kessfall {

class Stamina;

/// The widening of the view while the player sprints.
struct FovKick {
  float increase = 4;  ///< In degrees.
  float seconds = 1;
  float progress = 0;

  float Degrees() const { return increase * glm::smoothstep(0.0f, 1.0f, progress); }
  void Describe(Fields& fields);
};

/// Walks the player and points their view.
class FirstPersonController : public Behaviour {
 public:
  bool m_IsWalking = true;  ///< Not sprinting.
  /// The posture writes these two whenever the player walks.
  float m_WalkSpeed = 3;
  float m_RunSpeed = 7;
  float m_CurrentSpeed = 0;  ///< Ramps towards `speedd`.
  float speedd = 0;          ///< The speed wanted this frame.
  bool canrun = false;       ///< The sprint meter's permission.
  MouseLook m_MouseLook;
  FovKick m_FovKick;

  // Turn the body by, or to, so many degrees about one axis.
  void ChangeXVector(float change) { m_MouseLook.m_CharacterTargetRot *= Euler(change, 0, 0); }
  void ChangeYVector(float change) { m_MouseLook.m_CharacterTargetRot *= Euler(0, change, 0); }
  void ChangeZVector(float change) { m_MouseLook.m_CharacterTargetRot *= Euler(0, 0, change); }
  void SetXVector(float set) { m_MouseLook.m_CharacterTargetRot = Euler(set, 0, 0); }
  void SetYVector(float set) { m_MouseLook.m_CharacterTargetRot = Euler(0, set, 0); }
  void SetZVector(float set) { m_MouseLook.m_CharacterTargetRot = Euler(0, 0, set); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void ChooseSpeed();
  Vec3 Heading() const;
  void Move();
  void PushBodies() const;

  float m_StickToGroundForce = 10;
  float m_GravityMultiplier = 2;
  bool m_UseFovKick = true;
  Ref<Camera> m_Camera;
  Ref<CharacterController> m_CharacterController;
  Ref<Stamina> stamina;
  Vec2 m_Input{0};
  Vec3 m_MoveDir{0};
  bool m_PreviouslyGrounded = false;
};

}  // namespace kessfall
