#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light_dimmer.h"

namespace kessfall {

class DoorScript;
class Lever;
class Settings;

/// The ward below 049's chamber, which is dark when the player first comes down. Two levers bring back the generator
/// and the elevators' power, and the dead on the floor get up at the first pull. With both on, 049 rides down to meet
/// whoever passes an elevator; and a player whom it catches down here is handed over to a squad instead.
class room049 : public PlayerTrigger {
 public:
  bool first = false;  ///< The player has been down once.
  bool generatorsEnabled = false;
  bool elevatorsPowerEnabled = false;
  bool zrn049Spawned = false;  ///< It has come down.

  std::vector<Ref<DoorScript>> doors;          ///< Those that the generator works.
  std::vector<Ref<DoorScript>> elevatorDoors;  ///< On the ward's side.
  Ref<Lever> elevatorsPowerLever;              ///< On while down.
  Ref<Lever> generatorLever;                   ///< On while up.

  /// After either lever has been thrown.
  void useLever();
  /// Puts the levers and the lights as a saved game had them.
  void setLevers(bool generator, bool elevators);
  /// Someone has passed the elevator `elevInt`, at `point`.
  void TriggerDetect(int elevInt, GameObject& point);
  /// 049 has caught the player down here. This, `HandOver` and `Update` are in ward_049_handover.cpp.
  void plyDeath();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnPlayerEnter() override;

  void LayOutTheDead() const;
  void StandUpTheDead() const;
  void EnableLights();
  void DisableLights();
  /// The halos, plain or flickering, and the light that the ward's lamps leave.
  void ShowFlares(float grey) const;
  void Tint(float grey) const;
  void LinkDoors(bool linked) const;
  void LinkElevators(bool linked) const;
  bool RoomLightsAreOn() const;
  Routine HandOver();

  Ref<GameObject> generatorSource;
  Ref<GameObject> Lights;  ///< The ward's lamps.
  Ref<LightDimmer> tint;   ///< What the lamps leave of the ward's baked light.
  std::vector<Ref<GameObject>> zombieSpawnPoints;
  Ref<GameObject> mtfDeath;   ///< The squad of the hand-over, switched off until then.
  Ref<GameObject> plySpawn;   ///< Where the player is put for it.
  Ref<GameObject> toMovePly;  ///< What the player is made to face; it carries the squad's voice.
  Ref<Settings> settings;

  int color = 255;               ///< The light of the fades, out of 255.
  bool DLight = false;           ///< A fade-out is under way.
  bool movePlayerToMTF = false;  ///< The player is pushed towards the squad each frame.
  Vec3 dir{0};
};

/// A volume before one of the ward's elevators.
class room049Trigger : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  int elevator = 0;  ///< In the ward's `elevatorDoors`.
  Ref<room049> room;
};

}  // namespace kessfall
