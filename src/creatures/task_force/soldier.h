#pragma once

#include <optional>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Animator;
class Camera;
class NavAgent;
class Zombie049AI;
class ZRN173AI;

/// A soldier of the task force, whose origin is at his feet. He patrols the way points, boxes the statue, and shoots
/// zombies and the player. Until the task force arrives this is switched off.
class NTFAI_improved : public Behaviour {
 public:
  int number = 0;  ///< His place among the soldiers of a restored game.
  Ref<AudioSource> voiceSource;
  Ref<GameObject> player;
  bool playerDetected = false;
  bool shooting = false;  ///< He has opened fire, and won't do so again until the player has found cover.

  bool zrn173Detected = false;  ///< He is going for the statue.
  bool zrn173OnMe = false;      ///< He has seen it, and may be the one to tow it.
  bool zrn173Captured = false;  ///< It is boxed, and he no longer looks for it.

  std::vector<Ref<Zombie049AI>> zombiesDetected;  ///< Those nearby, who add and remove themselves.

  /// Fires until the zombie or the player is dead, or the player is lost.
  Routine shoot();
  /// Shouts the line, and runs for a way point some way off.
  void RunFromZRN(const Asset<AudioClip>& zrnRun);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Settings();
  void Animate();
  void Step();
  Vec3 Eye() const;

  // soldier_patrol.cpp
  void NTFUpdate();
  void LookAround();
  void Patrol();
  bool IsAtGoal();
  void Move();
  /// Where by his goal he makes for.
  Vec3 Post();
  void DoorUpdate();
  void antiStuck();

  // soldier_combat.cpp
  void PlayerDetect();
  void WatchForZombies();
  void WatchForPlayer();
  void PlayerFix();
  void ZRN0492StartShoot();
  /// Each is one shot, and tells whether another follows.
  bool ShootZombie();
  bool ShootPlayer();
  void CeaseFire();

  // soldier_capture.cpp
  void WatchForStatue();
  void GoToZRN173();
  void ApproachStatue();
  Routine zrn173wait();
  void CloseBox();
  void ZRN173Captured();

  Ref<AudioSource> shootSource;
  Ref<GameObject> flash;
  Asset<AudioClip> shootClip, Blink;
  std::vector<Asset<AudioClip>> ZRN173DetectedClip, ZRN173CapturedClip, targetTerminated, footsteps_;
  Ref<NavAgent> agent;
  Ref<Animator> anim;
  Ref<Camera> cam;  ///< His eyes. While it is on, the statue can't move in its view.
  Ref<ZRN173AI> zrn173;
  std::vector<Ref<NTFAI_improved>> ntf;  ///< The squad, with him in it.

  Ref<GameObject> waypoint;  ///< His goal: a way point, the statue or the player.
  int rotatingTimes = 0;     ///< How far he is with looking around; 0 when he isn't.
  Vec3 toLook{0};
  std::optional<Vec3> prevVector;  ///< Where he was when last checked for being stuck.
  int myRandom = 0;                ///< Of those who saw the statue, the lower ones give it up.
  int times = 0;                   ///< Call-outs made at the statue,
  int needTimes = 0;               ///< and to make before the box is closed.
  Ref<Zombie049AI> currentZombie;
  int zombTimes = 0;  ///< Shots fired at it.
};

}  // namespace kessfall
