#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Camera;
class NavAgent;

/// A simpler soldier, for scenes that want one: he patrols the statue's points, boxes the statue by luck, and fires at
/// the player without doing harm. He needs an agent, and a camera at his eyes.
class NTFAI : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void StartInv();
  void CheckDoors();
  /// Forgets the goal, and picks one afresh.
  void Restart();
  /// Picks the nearest point, unless he is on his way to one.
  void Check();
  /// Keeps him walking, and notices when he has arrived.
  void WT();
  void GoTogether(Ref<GameObject> sec);
  float DistanceToGoal() const;

  void TowStatue() const;
  void RaiseAlarm();
  /// Calls out until he gets the box closed.
  Routine ZRNDT();
  void WatchForPlayer();
  Routine shoot();

  Ref<AudioSource> shootSource, voiceSource;
  Asset<AudioClip> ZRN173DetectedClip, ZRN173CapturedClip, Blink;
  Ref<NavAgent> agent;
  Ref<Camera> cam;
  std::vector<Ref<NTFAI>> ntf;  ///< The squad, with him in it.
  Ref<GameObject> ZRN173;

  Ref<GameObject> current;  ///< His goal.
  bool checking = false;    ///< He is on his way to it.
  bool ZRN173Detected = false;
  bool moveto173 = false;
  bool ZRN173OnMe = false;
  bool ZRN173Captured = false;
  bool PlayerDetected = false;
};

/// Takes one of the statue's points out of use for a while, by its tag.
class TimeDisabler : public Behaviour {
 public:
  bool disabled = false;

  void StartTimer();

 private:
  void Timer();
};

}  // namespace kessfall
