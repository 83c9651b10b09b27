// The cell in which the opening begins.
#pragma once

#include "events/kit/triggers.h"

namespace kessfall {

class IntroGuard;

/// The morning announcement, after which the guards outside begin to talk.
class TriggerAmbient : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;
  Routine Announce();

  Ref<IntroGuard> guard;
  float timer = 2;  ///< From the loudspeaker's click to the first word.
  bool played = false;
};

/// On the cell door's leaf, which opens by the clock and shuts for good.
class IntroDoor : public Behaviour {
 public:
  bool needtoopen = false;  ///< Open, or opening.

  void Close();

  void Describe(Fields& fields) override;

 private:
  void Start() override { StartRoutine(OpenOnTime()); }
  void Update() override;
  Routine OpenOnTime();
  void PlayAny(std::string_view pattern) const;

  float Timer = 35;
  float speed = 0;
  Ref<GameObject> target, target2;  ///< Where the leaf is when open, and when shut.
  Ref<GameObject> collider;         ///< Bars the doorway while the leaf is still on its way.
  Ref<IntroGuard> guard1;
  bool needtoclose = false;
};

/// The floor just outside the cell.
class TriggerBehindDoor : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;

  Ref<IntroDoor> Door;
  Ref<IntroGuard> guard1;
};

/// The gas, which chokes the player from the moment it is switched on.
class IntroSmoke : public Behaviour {
 private:
  void Start() override;
  void Update() override;
  void Cough();
};

}  // namespace kessfall
