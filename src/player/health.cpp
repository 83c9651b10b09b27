#include "player/health.h"

#include "facility/level_hub.h"
#include "facility/places.h"
#include "interface/death_screen.h"
#include "persistence/save_files.h"
#include "persistence/save_load.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "player/equipment/equipment.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/motion_blur.h"
#include "shell/difficulty.h"

namespace kessfall {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kInjuryPerDamage = 0.1f;
constexpr float kBleedingInjuries = 1;

// For each step.
constexpr float kBloodlossPerInjury = 0.1f;
constexpr float kInjectionRate = 0.15f;  // It closes wounds, and costs as much blood.
constexpr float kPocketCorrosion = 0.0025f;

/// The blood loss jumps here with the hint about weakness, so that the hint comes once.
constexpr float kWarnedBloodloss = 62;
// God mode lets nothing kill the player, so wounds may not leave one who has bled out, alive and unable to move.
constexpr float kMostBloodlossInGodMode = 99;
constexpr float kBloodlossPerBlur = 108.695f;
constexpr float kBlurPerInjury = 0.1f;
constexpr float kBloodlossPerSway = 25;
constexpr float kSwayPerInjury = 2;

constexpr float kSecondsToDeathScreen = 4;

constexpr size_t kMostDrops = 60;

void ForfeitSave() {
  const Ref<GM> difficulty = FindComponent<GM>();
  if (!difficulty || !difficulty->hard) return;
  const std::string save = SavePath(FindComponent<SaveLoad>()->saveName);
  // A read-only disk keeps it, though the death screen won't offer it.
  if (Storage::Exists(save) && !Storage::Remove(save)) Log::Error("The forfeit save {} could not be deleted", save);
}

}  // namespace

KESSFALL_COMPONENT(Health);

void Health::Describe(Fields& fields) {
  fields.Required("bloodDrops", bloodDrops);
  fields.Required("bloodDropSpawn", bloodDropSpawn);
  fields.Required("bloodDropTransform", bloodDropTransform);
  fields.State("Bloodloss", Bloodloss);
  fields.State("Injuries", Injuries);
  fields.State("HealTimer", HealTimer);
  fields.State("godmode", godmode);
  fields.State("notarget", notarget);
  fields.State("deathMSG", deathMSG);
  fields.State("blurAmount", blurAmount);
  fields.State("noBlurChange", noBlurChange);
  fields.State("noBloodDrop", noBloodDrop);
}

void Health::OnDisable() {
  if (instance.Get() == this) instance = nullptr;
}

// A new player is mobile as made. One that the level start holds still, behind the loading screen and over a set
// whose floor is not yet switched on, stays held until play begins.
void Health::Start() { InvokeRepeating(&Health::HealthUpdate, kStepSeconds, kStepSeconds); }

void Health::Hurt(float damage, const std::string& DeathMSG, bool bleeds) {
  if (godmode) return;
  noBloodDrop = !bleeds;
  Bloodloss += damage;
  Injuries += damage * kInjuryPerDamage;
  CheckHealth(DeathMSG);
}

void Health::Kill(const std::string& DeathMSG) {
  Bloodloss = kFatalBloodloss;
  CheckHealth(DeathMSG);
}

void Health::Heal(float bloodloss, float injuries) {
  Bloodloss = std::max(Bloodloss - bloodloss, 0.0f);
  Injuries = std::max(Injuries - injuries, 0.0f);
}

void Health::Revive() {
  HealFully();
  died_ = false;
  CancelInvoke(&Health::DeathWait);
  AnimTest::instance->Return();
  SetPlayerMobile(true);
}

void Health::CheckHealth(const std::string& DeathMSG) {
  if (godmode || died_) return;
  if (!DeathMSG.empty()) deathMSG = DeathMSG;
  if (!IsDead()) return;
  died_ = true;
  PlayAtPlayer("SFX/Character/D9341/Damage1.ogg");
  AnimTest::instance->Death();
  PlayerBody().SetEnabled(false);
  PlayerBlur().blurAmount = MotionBlur::kMostBlur;
  ForfeitSave();
  Invoke(&Health::DeathWait, kSecondsToDeathScreen);
}

void Health::DeathWait() {
  if (const auto screen = FindComponent<DieScreen>()) screen->Show(deathMSG);
}

void Health::HealthUpdate() {
  if (died_) return;
  if (HealTimer > 0) {
    HealTimer -= kStepSeconds;
    Bloodloss = std::min(Bloodloss + kInjectionRate, kFatalBloodloss);
    Heal(0, kInjectionRate);
  }
  if (RoomTemplates::instance && RoomTemplates::instance->roomName == places::kPocketDimension)
    Injuries += kPocketCorrosion;
  if (Injuries >= kBleedingInjuries) Bleed();
  if (Bloodloss >= kCripplingBloodloss) Weaken();
  if (godmode) Bloodloss = std::min(Bloodloss, kMostBloodlossInGodMode);

  if (!PlayerBlur().inPD && !noBlurChange) {
    PlayerBlur().blurAmount = blurAmount = Bloodloss / kBloodlossPerBlur + Injuries * kBlurPerInjury;
  }
  AnimTest::instance->addAngle = Bloodloss / kBloodlossPerSway + Injuries * kSwayPerInjury;
  if (!AnimTest::instance->death) CheckHealth("");
}

void Health::Bleed() {
  if (Bloodloss == 0) Bloodloss = 1;
  if (!ItemsStatus::instance->AmuletProtects()) Bloodloss += Injuries * kBloodlossPerInjury;
  // One step in nine at first, and every step from injuries of 9.
  if (!noBloodDrop && Random::Range(0.0f, 100 - 10 * Injuries) < 10) dropDecal(Random::Pick(bloodDrops));
}

void Health::Weaken() {
  AnimTest::instance->crouch = true;
  if (Bloodloss >= kWarnedBloodloss || noBloodDrop) return;
  ShowHint("game.health.a1");
  Bloodloss = kWarnedBloodloss;
}

void Health::dropDecal(const Asset<Texture>& spr) {
  const Quat turn = Yaw(Random::Cosmetic().Range(0.0f, 360.0f));
  drops_.push_back(Instantiate(bloodDropSpawn, bloodDropTransform->Position(), turn));
  drops_.back()->GetComponent<SpriteRenderer>()->sprite = spr;
  if (drops_.size() > kMostDrops) {
    Destroy(drops_.front());
    drops_.pop_front();
  }
  PlayAnyAtPlayer("SFX/Character/D9341/BloodDrip{0}.ogg", 0, 3);
}

}  // namespace kessfall
