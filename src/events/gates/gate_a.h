#pragma once

#include <string>
#include <vector>

#include "events/kit/triggers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class DoorScript;

/// The yard of gate A. If 106 is still loose, it breaks out here and keeps the garrison busy for a minute; if not,
/// a squad has nothing to do but fetch the player. Its own volume is the ground before the firing line.
class gateA : public PlayerTrigger {
 public:
  bool save = false;  ///< The player is through the side door, and safe from the turret.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnPlayerEnter() override;

  Routine StartEvent();
  void SetLight(bool on);
  void WalkFigure();
  void TakeAim();
  void FireAtPlayer();
  void ShowGunfire();
  void ChangeShootStatus() { canShoot = true; }
  void DisableShoot() { shoot = false; }

  void AdvanceSquad();
  Routine enableWhite();

  Ref<Animator> zrn106;  ///< A figure, not the creature.
  std::string zrn106_walk = "walk";
  std::vector<Ref<GameObject>> waypoints;
  Ref<GameObject> MTF1, MTF2, MTF3, MTF4, apache;
  std::vector<Ref<GameObject>> flashes;  ///< At the muzzles of those four.
  Ref<GameObject> lightsprite1, lightsprite2, beam;
  Ref<GameObject> canvas;

  Ref<GameObject> capturedObjects;  ///< The squad.
  Ref<GameObject> mtfWay;
  std::string mtfidle = "aim";
  Ref<DoorScript> CI;  ///< The side door.

  Ref<AudioSource> alarm, shootSound, stop, zrn106escape, bell;
  Ref<AudioSource> gun;  ///< On the turret.

  bool captured = false;   ///< 106 is back in its chamber.
  bool played = false;     ///< The squad has halted.
  bool walk = false;       ///< The figure is on its way.
  bool end = false;        ///< It has gone, and the turret is free for the player.
  bool lookatzrn = false;  ///< Everyone aims at it.
  bool shoot = false;      ///< Gunfire is heard.
  bool light = false;      ///< The turret's lamp is burning.
  bool canShoot = true;
  int currentWay = 0;
};

}  // namespace kessfall
