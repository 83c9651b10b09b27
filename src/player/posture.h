#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class FirstPersonController;
class FootSteps;
class LookAtSomePoint;
class Stamina;

/// The player's posture, on a pivot between the root and the camera: crouching, the bob and sway of walking, the limp,
/// the timing of footsteps and the death fall.
class AnimTest : public Behaviour {
 public:
  /// The size and the period, in seconds, of the walking wave.
  struct Rhythm {
    float amplitude;
    float frequency;
  };
  static constexpr Rhythm kWalking{0.0025f, 0.8f};
  static constexpr Rhythm kSprinting{0.0015f, 0.5f};
  static constexpr Rhythm kCrouching{0.0025f, 1};

  static inline Ref<AnimTest> instance;

  bool walk = false;
  bool fakeWalk = false;  ///< Bobs as if walking, for a scene that moves the player.
  bool death = false;     ///< The fall is under way, or over.
  bool crouch = false;
  float addAngle = 0;     ///< More sway, from wounds.
  float addRotAngle = 0;  ///< A lasting roll of the view, in degrees.
  Ref<MeshRenderer> m;    ///< Shown when the player has been sick.

  void Death();
  /// The same, but always backwards, so that the last sight is of whatever stands over the body.
  void DeathOnBack();
  /// Gets up from the fall.
  void Return();
  void ChangeRotation(float rot);
  void vomit();
  void SetRhythm(Rhythm rhythm);

  /// The speed of a point that swings with this amplitude, and with `frequency` as its period.
  static float sinSpeed(double t, float amplitude, float frequency, float x);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void Start() override;
  void Update() override;

  void SetCrouch(bool crouched);
  void Topple(float direction);
  void Fall();
  void ReleaseView();
  void EaseCrouch();
  void SetSpeeds() const;
  void BobAndSway();
  void vomitWait();
  void SetEyeHeight(float height) const;

  Ref<FirstPersonController> fpc;
  Ref<LookAtSomePoint> lookAtSomePoint;
  Ref<Stamina> stamina;
  Ref<FootSteps> steps;
  float amplitude = kWalking.amplitude;
  float frequency = kWalking.frequency;
  float step = 0;       ///< The sway, in degrees, at which a foot comes down.
  bool played = false;  ///< This swing's footstep has sounded.
  float deathAngle = 0;
  float deathPos = 1;   ///< 1 falls forwards, -1 backwards.
  float crouchPos = 0;  ///< How far the eye has sunk.
};

/// Tells the posture whether the player walks, and at which rhythm.
class Walk : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<FirstPersonController> fpc;
  Ref<Stamina> stamina;
};

}  // namespace kessfall
