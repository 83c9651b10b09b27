#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"
#include "player/meter_cells.h"

namespace kessfall {

/// The player's eyelids: the meter that runs down to the next blink, and the covers that hide the screen.
class Blink : public Behaviour {
 public:
  int m = MeterCells::kLast;  ///< The highest lit cell; -1 when there is none.
  bool blscreentime = false;  ///< A cover is up, and the meter waits.

  float BlinkEffect = 1;            ///< Scales the time that a cell lasts; gas makes it 0.
  float BlinkEffectTimer = 0;       ///< Cells until that is 1 again.
  float EyeDropsEffect = 1;         ///< Scales it too.
  float EyeDropsEffectTimer = 0;    ///< Seconds until the drops wear off.
  bool EyeDropsMotionBlur = false;  ///< They hold the blur until then.
  float LightBlink = 0;             ///< Seconds for which the lights still flicker.

  /// Covers the screen for `time` seconds, and then fades it back in. Unlike a blink, this lets no statue move.
  void EnableBlackScreenForTime(float time) { StartRoutine(BlackScreenWait(time)); }
  void EnableWhiteScreenForTime(float time) { StartRoutine(WhiteScreenWait(time)); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Routine PlayerCheck();
  Routine Meter();
  Routine BlackScreenWait(float timer);
  Routine WhiteScreenWait(float timer);
  float PassSeconds() const;
  void WearEffectsOff();
  void BlinkNow();
  void Refill();
  void DrawCovers() const;

  Ref<MeterCells> meters;
  Ref<Image> blackScreen, whiteScreen;
  float blTime = 0;  ///< What is left of each cover's fade.
  float whTime = 0;
  // Covers are counted, so that a blink can't lift a longer one.
  int blackCovers_ = 0;
  int whiteCovers_ = 0;
  bool levelIsNew_ = true;  ///< The eyes stay shut while it is put together.
};

}  // namespace kessfall
