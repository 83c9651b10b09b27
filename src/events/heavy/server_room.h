#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/particle_system.h"

namespace kessfall {

class DoorScript;
class LevelObject;
class Lever;

/// The server hall. Through its windows the player sees a guard meet 096. Whoever goes in afterwards is shut in with
/// it, until three levers have brought the power back.
class room2servers : public PlayerTrigger {
 public:
  /// The room's `EventState`. Once a lever has been pulled it is a code instead, with a digit for each of generator,
  /// fuel pump and power: 1 for off, 2 for on.
  enum Progress : int { kScene, kStandingOpen, kShutIn, kAllOff = 111, kGeneratorRuns = 220, kPowered = 222 };

  Ref<Lever> generatorLever, fuelPumpLever;  ///< On while up.
  Ref<Lever> powerLever;                     ///< On while down.
  std::vector<Ref<DoorScript>> doors;

  void UseLever();

  void Describe(Fields& fields) override;

 private:
  /// A figure of the scene.
  struct Actor {
    Ref<NavAgent> agent;
    Ref<Animator> body;

    void Go(const GameObject& goal, float speed, std::string_view gait) const;
    void Stand(std::string_view clip, float fadeSeconds) const;
    void Describe(Fields& fields);
  };

  void Start() override;
  void OnPlayerEnter() override;
  void Update() override;

  Routine PlayScene();
  Routine Shoot();
  void ShowAftermath() const;
  void RestoreLevers() const;
  void ApplyPower() const;
  void ForceDoors(bool open) const;

  Ref<LevelObject> lo;
  Actor guard, zrn096;
  Ref<GameObject> zrn096WayPoint, guardWayPoint, guardWayPoint2;
  Ref<GameObject> decals;          ///< What is left of the guard.
  Ref<GameObject> generatorSouce;  ///< The sound of the generator.
  Ref<AudioSource> source;
  Ref<GameObject> muzzle_;
  Ref<ParticleSystem> spray_;
};

}  // namespace kessfall
