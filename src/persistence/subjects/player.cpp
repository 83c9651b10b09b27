// The player's body: wounds, pace, eyes and breath.
#include "player/player.h"

#include <algorithm>

#include "persistence/subjects/subjects.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/motion_blur.h"

namespace kessfall {

void KeepPlayer(LevelSaveable& save, Transfer keep) {
  Health& health = *Health::instance;
  keep(save.Injuries, health.Injuries);
  keep(save.Bloodloss, health.Bloodloss);
  keep(save.blurAmount, PlayerBlur().blurAmount);

  // The controller sits on the same object as `Health`, so it is reached from there and not
  // searched for.
  FirstPersonController& legs = *health.GetComponent<FirstPersonController>();
  keep(save.walkSpeed, legs.m_WalkSpeed);
  keep(save.runSpeed, legs.m_RunSpeed);

  AnimTest& posture = *AnimTest::instance;
  keep(save.addRotAngle, posture.addRotAngle);
  keep(save.addAngle, posture.addAngle);

  Blink& eyes = *FindComponent<Blink>();
  keep(save.eyedropseffect, eyes.EyeDropsEffect);
  keep(save.eyedropseffectTimer, eyes.EyeDropsEffectTimer);
  keep(save.eyedropseffectmblur, eyes.EyeDropsMotionBlur);

  Stamina& breath = *FindComponent<Stamina>();
  keep(save.maxStamina, breath.maxStamina);
  keep(save.superman, breath.superman);

  // Copying the fields is all that saving needs. A restore goes on to call the methods that act on
  // some of them, which is why these calls follow the copies.
  if (!keep.IsRestoring()) return;
  posture.ChangeRotation(save.addRotAngle);
  // This flag has no member in the save; it is derived from the eye drops' blur restored above.
  health.noBlurChange = eyes.EyeDropsMotionBlur;
  // The number from the save is limited to the meter's range before it is applied: -5 becomes 0,
  // and anything above `kLast` becomes `kLast`.
  breath.ChangeMaxStamina(std::clamp(save.maxStamina, 0, MeterCells::kLast));
  breath.SuperMan(save.superman);
}

}  // namespace kessfall
