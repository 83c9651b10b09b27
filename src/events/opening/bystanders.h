// The people whom the escort passes.
#pragma once

#include "devices/door.h"
#include "events/kit/triggers.h"
#include "events/opening/escort.h"

namespace kessfall {

/// A guard post with a radio. The sentry shoots a player who enters its volume without an escort.
class GuardDetect : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnPlayerEnter() override;

  Ref<AudioSource> source;  ///< The radio.
  Ref<ArmedGuard> sentry;
  Ref<IntroGuard> guard;
};

/// A guard who walks off on his round when the player comes.
class GuardMove : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;

  Ref<Animator> obj;
  Ref<GameObject> point;
  bool move = false;
};

/// A scientist who would rather not meet the player, and shuts a door behind him.
class ScientistWalk : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;
  Routine Withdraw();

  Ref<Animator> scientist;
  Ref<GameObject> point;
  Ref<DoorScript> door;
  bool entered = false;
};

}  // namespace kessfall
