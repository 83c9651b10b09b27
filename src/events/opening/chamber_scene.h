#pragma once

#include <vector>

#include "devices/door.h"
#include "events/kit/triggers.h"
#include "events/opening/armed_guard.h"
#include "platform/render/light_dimmer.h"

namespace kessfall {

/// The test in the statue's chamber, from the order to go in to the outbreak. It is on the statue's figure, and its
/// volume is the hall, where the guard on the gantry will not have the player.
class ZRN173Event : public PlayerTrigger {
 public:
  /// Orders the three subjects in.
  void Begin() { StartRoutine(OrderIn()); }
  /// The other two are inside.
  bool AwaitsPlayer() const { return subjectsAreIn_ && !entered; }
  /// The player has followed them.
  void Enter();

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override { outsideChamber = false; }

  Routine OrderIn();
  Routine CountRefusal();
  Routine Warn();
  void Announce(std::string_view line) const;
  void Shoot(float delay) const;

  // chamber_breach.cpp
  Routine Malfunction();
  Routine Flicker();
  void FailLights(float seconds);
  void Light();
  void Kill(const Animator& subject, GameObject& body, const GameObject& place, std::string_view pose);
  void LeapTo(const Vec3& position, const Vec3& facing, std::string_view pose) const;
  void ReturnToFacility() const;
  void BreakOut() const;

  Ref<DoorScript> ContDoor;
  Ref<LightDimmer> new173dark2;  ///< The hall, which is laid out like the facility's first room.
  Ref<AudioSource> loudspeaker;
  Ref<GameObject> face;  ///< The statue's.
  Ref<Animator> classd1, classd2;
  Ref<GameObject> diedclassd1, diedclassd2;
  std::vector<Ref<GameObject>> classdway1;  ///< Inside the chamber, and at the statue.
  Ref<GameObject> classdway2;
  Ref<GameObject> way1, way2, way3;  ///< The statue's places after each kill, and in front of the guard.
  Ref<ArmedGuard> guard3;

  // Seconds until...
  float ttime = 6;          ///< the subjects gather their courage,
  float tttrt = 8;          ///< the second of them sets off,
  float tim = 25;           ///< the scientist gives up on the player,
  float tri = 2;            ///< the door fails,
  float timerpolomki = 30;  ///< and the outbreak.

  bool entered = false;
  bool outsideChamber = false;
  bool playingWarning = false;
  int warning = 1;  ///< The guard's next; the third is fired.
  bool subjectsAreIn_ = false;
  float power_ = 1;  ///< What is left of the lights.
  RoutineId refusal_;
};

}  // namespace kessfall
