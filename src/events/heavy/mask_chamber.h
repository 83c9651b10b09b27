#pragma once

#include <string>
#include <vector>

#include "events/kit/triggers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace kessfall {

class DoorScript;
class LevelObject;
class Lever;
class ZRN035Tentacle;

/// The chamber of 035, a mask that wears whoever puts it on. It talks to the player through the window, chokes in the
/// gas, and walks out of the chamber once it has talked the player into working the door's lever.
class room035 : public PlayerTrigger {
 public:
  /// The room's `EventState`.
  enum Progress : int { kWaiting, kAwake, kGone };

  int gasTimes = 0;    ///< Gassings that it has answered, up to 3, after which it no longer answers the gas.
  bool walk = false;   ///< It is on its way to the window.
  bool walk2 = false;  ///< It is on its way out.

  void Describe(Fields& fields) override;

 private:
  /// Its clips, by `zrn035Animations`.
  enum Pose : size_t { kFacing, kWalking, kRising, kRecovering, kCollapsing };

  void Start() override;
  void Update() override;
  void OnPlayerEnter() override;

  void WorkDoor();
  void Escape();
  void SpeakOfCloset();
  void WalkToWindow();
  void WalkOut();

  // mask_chamber_gas.cpp
  void WorkGas();
  void AnswerGas();
  void SwitchGas(bool on, bool withVolume);
  /// The line of the gassing under way, which has none if it began before the player came or after it stopped
  /// answering.
  const Asset<AudioClip>* GasedLine() const;
  /// How long the gas of this gassing must flow before it collapses.
  float SecondsToCollapse() const;

  Routine WalkAfter(float seconds, bool& leg);
  void Say(const Asset<AudioClip>& line) const;
  void Animate(Pose pose) const;
  void FacePlayer() const;
  void PutLeversInPlay(bool inPlay) const;
  void RemoveHost();

  std::vector<Asset<AudioClip>> ZRN035Idle, ZRN035Closet, ZRN035GasedKilled, ZRN035Gased, ZRN035GasedStop, ZRN035Help;
  Asset<AudioClip> ZRN035Escape, ZRN035GasedCloset, ZRN035GasedEscape, ZRN035GetUp, ZRN035KilledEscape,
      ZRN035KilledGetUp;

  Ref<AudioSource> source;  ///< Its voice.
  Ref<LevelObject> lo;
  Ref<Animator> zrn035;  ///< The host's body.
  Ref<Lever> doorLever, gasLever;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<AudioSource> hiss;
  Ref<DoorScript> zrn035Door;  ///< The control room's, which it shuts the player in with.
  Ref<DoorScript> door;        ///< The chamber's, which the door lever works.
  std::vector<std::string> zrn035Animations;
  std::vector<Ref<GameObject>> points;  ///< At the window, and at the chamber's door.
  Ref<GameObject> gasTrigger;

  bool waitHiss = false;  ///< The gas is on.
  float time = 0;         ///< Seconds for which the gas of this gassing has flowed.
  bool gased = false;     ///< It collapsed in the first gassing.
  bool killed = false;    ///< It collapsed in a later one, and the host is dead.
  float waitTime = 0;     ///< Seconds for which nothing has happened, towards a line about the closet.
  int thrustTimes = 0;    ///< Lines about the closet said.
};

/// The growths in the floor of 035's chamber. They come up when the player crosses the chamber, unless the gas is on,
/// and go back down in it.
class room035tentacle : public PlayerTrigger {
 public:
  bool spawned = false;  ///< They are out.

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnPlayerEnter() override;

  std::vector<Ref<ZRN035Tentacle>> tentacles;
  Ref<GameObject> gasTrigger;  ///< The chamber's gas.
};

}  // namespace kessfall
