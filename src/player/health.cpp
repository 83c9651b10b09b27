#include "player/health.h"

#include "player/motion_blur.h"
#include "player/player.h"
#include "player/posture.h"

namespace kessfall {
namespace {

constexpr float kInjuryPerDamage = 0.1f;

}  // namespace

KESSFALL_COMPONENT(Health);

void Health::Describe(Fields& fields) {
  fields.State("Bloodloss", Bloodloss);
  fields.State("Injuries", Injuries);
  fields.State("godmode", godmode);
  fields.State("deathMSG", deathMSG);
  fields.State("blurAmount", blurAmount);
  fields.State("noBlurChange", noBlurChange);
}

void Health::OnDisable() {
  if (instance.Get() == this) instance = nullptr;
}

void Health::Start() { SetPlayerMobile(true); }

void Health::ChangeHealth(float damage, const std::string& DeathMSG) {
  if (godmode) return;
  Bloodloss += damage;
  Injuries += damage * kInjuryPerDamage;
  CheckHealth(DeathMSG);
}

void Health::CheckHealth(const std::string& DeathMSG) {
  if (godmode) return;
  deathMSG = DeathMSG;
  if (!IsDead()) return;
  PlayAtPlayer("SFX/Character/D9341/Damage1.ogg");
  AnimTest::instance->Death();
  PlayerBody().SetEnabled(false);
  GetComponentInChildren<MotionBlur>()->blurAmount = MotionBlur::kMostBlur;
}

}  // namespace kessfall
