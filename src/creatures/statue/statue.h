#pragma once

#include <vector>

#include "creatures/statue/statue_mover.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Animator;
class NTFAI_improved;
class SkinnedMeshRenderer;

/// The statue, which moves only while nobody sees it. It is held, free to hunt, or boxed for good.
class ZRN173AI : public Behaviour {
 public:
  bool canMove = false;       ///< Free, and not held.
  bool captured = false;      ///< The task force has boxed it.
  Ref<NTFAI_improved> ntf;    ///< The soldier who tows the box.
  Ref<ZRN173Mover> agent;     ///< While this is switched off, the statue stays where it is.
  float speed = 10;           ///< For the console to set and show; the pace is the mover's.
  bool MOVE = false;          ///< The player's eyes are shut.
  bool horrorPlayed = false;  ///< The player has had a close look at it since it last moved.

  /// Stands it on the floor at or below `pos`. With `canM` it is set free, unless it is boxed.
  void Warp(const Vec3& pos, bool canM);
  /// Gives it a moment to move in, watched or not.
  void BlinkMoveZRN173();
  void ContBox(Ref<NTFAI_improved> ntf_box);
  void SetHalloweenTexture();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Keeps it on the floor, and tells whether the player is near enough to hunt.
  void miniUpdate();
  /// Sets it down if the floor is more than a little below its feet.
  void DropToFloor(float probeHeight);
  void Halt();
  void MoveTowardsTarget();
  void SnapNeck();
  void CloseBlinkWindow();
  void MakeCloseLook();
  void FollowCarrier();
  bool HasLineToVictim() const;
  /// Whether a doorway lies within its reach, on its way to `target`.
  bool DoorAhead(const Vec3& target) const;

  Ref<AudioSource> audio, audiomoving, audiohorror, audioRattle;
  Ref<GameObject> cont_box;
  Asset<Material> halloweenMat;
  Ref<CharacterController> controller;
  Ref<SkinnedMeshRenderer> mesh;
  Ref<Animator> poses_;
  std::vector<Asset<AudioClip>> killed, RattleSFX;
  bool seePlayer = false;
  bool haveFloor = false;
  float LastDist = 0;  ///< To the player, at the last close look.
  float LastSeen = 0;  ///< Seconds since the far stinger.
};

}  // namespace kessfall
