/*
 * Runs the sprint meter as a number, `m`, mirrored by a row of lit cells. Shift flips `run` in
 * Update; Meter drains a cell at a time while it is set and the player moves, and Meter2 refills
 * while it is clear. The two loops run from Start on and share `m`, `run` and `canRun`, while a
 * third, repeating call wears off a changed drain rate.
 */
#include "player/sprint_meter.h"

#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/motion_blur.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kDrainSeconds = 0.25f;
constexpr float kRefillSeconds = 0.5f;
constexpr float kFindPlayerSeconds = 3;
// Recovery starts this far down: it takes six refills, about 3 s, to reach 1, where Shift works
// again.
constexpr int kExhausted = -5;
/// The player pants while these cells go out.
constexpr int kLowestPantingCell = 2;
constexpr int kHighestPantingCell = 7;
constexpr std::string_view kBreaths = "SFX/Character/D9341/breath{0}.ogg";
constexpr std::string_view kMaskedBreaths = "SFX/Character/D9341/breath{0}gas.ogg";
constexpr int kGasp = 0;
constexpr int kPantingClips = 2;

constexpr float kSupermanSeconds = 60;
constexpr float kSupermanBlur = 0.5f;
constexpr float kSupermanDamage = 999999;

}  // namespace

KESSFALL_COMPONENT(Stamina);

void Stamina::Describe(Fields& fields) {
  fields.Required("meters", meters);
  fields.State("m", m);
  fields.State("maxStamina", maxStamina);
  fields.State("run", run);
  fields.State("canRun", canRun);
  fields.State("infinityStamina", infinityStamina);
  fields.State("superman", superman);
  fields.State("StaminaEffect", StaminaEffect);
  fields.State("StaminaEffectTimer", StaminaEffectTimer);
  fields.State("Player", Player);
}

void Stamina::Start() {
  source = GetComponent<AudioSource>();
  StartRoutine(PlayerCheck());
  StartRoutine(Meter());
  StartRoutine(Meter2());
  InvokeRepeating(&Stamina::UpdateEffect, 1, 1);
}

Routine Stamina::PlayerCheck() {
  co_await Seconds(kFindPlayerSeconds);
  if (const auto player = FindWithTag(tags::kPlayer)) Player = player->GetComponent<FirstPersonController>();
}

void Stamina::Update() {
  if (!Input::KeyDown(Key::kLeftShift)) return;
  if (m > 0) run = !run;
  Permit(m > 0 && run);
}

void Stamina::Permit(bool sprinting) const {
  // `Player` is empty for at least the first 3 s, until PlayerCheck has looked for it.
  if (Player) Player->canrun = sprinting;
}

void Stamina::Breathe(int clip) const {
  const bool masked = ItemsStatus::instance && ItemsStatus::instance->BreathesThroughMask();
  source->Play(SoundContainer::GetClip(masked ? kMaskedBreaths : kBreaths, clip));
}

Routine Stamina::Meter() {
  while (true) {
    // An effect of 2 halves the wait to 0.125 s. At 0 or below the plain wait avoids a bad
    // division, and the next line skips the drain.
    co_await Seconds(StaminaEffect > 0 ? kDrainSeconds / StaminaEffect : kDrainSeconds);
    if (!run || infinityStamina || NoclipController::en || StaminaEffect <= 0) continue;
    // A full meter takes 20 turns, 5 s, to go from 19 to -1; the turn after that exhausts the
    // player, moving or not.
    if (m >= 0 && HasMoveInput()) {
      Drain();
    } else if (m < 0 && canRun) {
      Exhaust();
    }
  }
}

void Stamina::Drain() {
  if (m >= kLowestPantingCell && m <= kHighestPantingCell) {
    source->loop = true;
    if (!source->IsPlaying()) Breathe(randBreath);
  }
  meters->Light(m--, false);
}

void Stamina::Exhaust() {
  // Panting may have left the loop on, and the gasp must sound once.
  source->loop = false;
  Breathe(kGasp);
  run = false;
  m = kExhausted;
  Permit(false);
}

Routine Stamina::Meter2() {
  while (true) {
    co_await Seconds(kRefillSeconds);
    if (canRun && !run && m < std::min(maxStamina, MeterCells::kLast)) Refill();
  }
}

void Stamina::Refill() {
  source->loop = false;
  // Drawn while refilling, so one sprint pants with the same clip throughout.
  randBreath = Random::Cosmetic().Range(1, kPantingClips + 1);
  // The one below too, since an emptied meter shows no cell at 0.
  meters->Light(m, true);
  meters->Light(++m, true);
}

void Stamina::UpdateEffect() {
  if (StaminaEffectTimer > 0) {
    --StaminaEffectTimer;
  } else {
    // With the timer at 0 this runs every second, so an effect set without a timer soon ends.
    StaminaEffect = 1;
  }
}

// 5 darkens from 6 on, but 0 darkens cell 0 as well, so that an empty meter looks empty.
void Stamina::DarkenAbove(int cell) const { meters->LightFrom(cell == 0 ? 0 : cell + 1, false); }

void Stamina::ChangeMaxStamina(int max) {
  if (max >= 1 && maxStamina == 0) meters->Light(0, true);
  maxStamina = max;
  m = std::min(m, max);
  DarkenAbove(max);
}

void Stamina::ChangeCurrentStamina(int curr) {
  m = curr;
  DarkenAbove(curr);
}

void Stamina::SuperMan(bool super) {
  superman = super;
  // Switching it off leaves the countdown running; Reset stops it.
  if (!super) return;
  Health::instance->noBlurChange = true;
  PlayerObject().GetComponentInChildren<MotionBlur>()->blurAmount = kSupermanBlur;
  // A second dose during the countdown neither restarts it nor adds another.
  if (supermanDeath_.expired()) supermanDeath_ = StartRoutine(SM());
}

void Stamina::Reset() {
  StopRoutine(std::exchange(supermanDeath_, {}));
  superman = run = false;
  canRun = true;
  // The next UpdateEffect then puts StaminaEffect back to 1.
  StaminaEffectTimer = 0;
  m = maxStamina = MeterCells::kLast;
  meters->LightFrom(0, true);
  source->Stop();
}

Routine Stamina::SM() {
  co_await Seconds(kSupermanSeconds);
  Health::instance->ChangeHealth(kSupermanDamage, Localized("game.superman.death"));
}

}  // namespace kessfall
