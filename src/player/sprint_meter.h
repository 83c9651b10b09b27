#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "player/meter_cells.h"

namespace kessfall {

class FirstPersonController;

/// The sprint meter: it empties while the player sprints and fills while they don't.
class Stamina : public Behaviour {
 public:
  int m = MeterCells::kLast;           ///< The highest lit cell; below 0 when there is none.
  int maxStamina = MeterCells::kLast;  ///< The highest that `m` comes back to.
  bool run = false;                    ///< The sprint toggle.
  bool canRun = true;                  ///< While clear, the meter neither fills nor exhausts.
  bool infinityStamina = false;
  bool superman = false;         ///< Twice as fast.
  float StaminaEffect = 1;       ///< Scales the drain.
  float StaminaEffectTimer = 0;  ///< Seconds until that is 1 again.
  Ref<FirstPersonController> Player;

  /// Switching it on also kills the player a minute later, whatever happens in between.
  void SuperMan(bool super);
  /// For another body: rested, and with no effect at work, not even that one.
  void Reset();
  void ChangeMaxStamina(int max);
  /// Only ever darkens cells.
  void ChangeCurrentStamina(int curr);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Routine PlayerCheck();
  Routine Meter();
  Routine Meter2();
  Routine SM();
  void UpdateEffect();
  void Drain();
  void Exhaust();
  void Refill();
  void DarkenAbove(int cell) const;
  void Permit(bool sprinting) const;
  void Breathe(int clip) const;

  Ref<MeterCells> meters;
  Ref<AudioSource> source;
  RoutineId supermanDeath_;
  int randBreath = 1;  ///< The clip to pant with.
};

}  // namespace kessfall
