#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// An electrified barrier across a corridor: it winds up when someone steps in, fires, and re-arms. Switching it off
/// breaks the cycle, and it comes back armed.
class Tesla : public Behaviour {
 public:
  Ref<AudioSource> idle;    ///< Carries the hum and the one-shots.
  bool canActivate = true;  ///< Armed.

  /// Fires after a longer wind-up, armed or not.
  void Activate();

  void OnTriggerStay(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Charge(float seconds);
  /// The wind-up is over: fires.
  void WindUp();
  /// The shock is over.
  void Shock();
  void Reactivate();
  void search106();
  bool Is106Near() const;
  void zrn106goDown();

  Ref<GameObject> killzone;     ///< The lethal plane; active only while the gate fires.
  Ref<GameObject> zrn106Point;  ///< Where a 106 that has been struck is dragged to.
  Ref<GameObject> zrn106;
};

/// The arcs between a gate's poles.
class TeslaKillZone : public Behaviour {
 public:
  void OnTriggerStay(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<GameObject> arcs;  ///< What is seen of them.
};

/// Stops soldiers before a gate while they radio for it to be switched off.
class MTFTesla : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  static constexpr int kHoldPolls = 50;

  void Halt(bool halted) const;
  void wait();
  void teslaAct();

  Ref<Tesla> tesla;
  std::vector<Ref<GameObject>> ntf;  ///< The soldiers who are being held.
  int times = kHoldPolls;            ///< Polls left in the hold.
  bool runned = false;               ///< From the start of a hold until the gate is back on.
};

}  // namespace kessfall
