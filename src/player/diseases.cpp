// The six diseases that the 1025 book gives its reader. Each has a step, which runs twice a second.
#include "facility/level_hub.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/heartbeat.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// The steps run twice a second, so a chance of 32 comes up about every 16 seconds on average.
bool OneIn(int chances) { return Random::Range(0, chances) == 1; }

void Cough() { PlayAnyAtPlayer("SFX/Character/D9341/Cough{0}.ogg", 1, 3); }

// Stops at 0: a maximum of 1 shortened by 2 becomes 0, not -1. Once there, the stamina is left
// alone.
void ShortenBreath(int cells) {
  const Ref<Stamina> stamina = FindComponent<Stamina>();
  if (stamina->maxStamina > 0) stamina->ChangeMaxStamina(std::max(stamina->maxStamina - cells, 0));
}

void Cold(float&) {
  if (OneIn(32)) Cough();
  ShortenBreath(1);
}

void Rash(float&) {
  if (OneIn(300)) ShowHint("game.zrn1162.a1");
}

void LungRot(float&) {
  if (OneIn(26)) Cough();
  ShortenBreath(2);
}

void Colic(float& state) {
  constexpr float kGrowth = 0.015f;
  constexpr float kStageWidth = 0.1f;
  constexpr std::pair<float, std::string_view> kStages[] = {{10, "game.zrn1162.a3"}, {20, "game.zrn1162.a2"}};

  // The amulet stops the growth here, but the stages below are still checked.
  if (!ItemsStatus::instance->AmuletProtects()) state += kGrowth;
  for (const auto& [from, hint] : kStages) {
    // Growth of 0.015 can't jump over a window 0.1 wide. Once the hint is shown, the state moves
    // to the window's end, such as 10.1, so the next step doesn't repeat it. A stage much narrower
    // than the growth could be missed.
    if (state < from || state >= from + kStageWidth) continue;
    ShowHint(hint);
    state = from + kStageWidth;
  }
}

void Asthma(float&) {
  constexpr int kBreathless = 6;
  const int breath = FindComponent<Stamina>()->m;
  // Rounding to 1 takes a draw of about 0.5 to 1.5, so less breath means more coughing: 1 in 4 at
  // a breath of 0, and 1 in 13 at 6.
  if (breath <= kBreathless && RoundToInt(Random::Range(0.0f, breath * 1.5f + 4)) == 1) Cough();
}

void HeartFailure(float& state) {
  constexpr float kGrowth = 15;
  constexpr float kArrest = 110;
  constexpr float kDeath = 140;

  if (!ItemsStatus::instance->AmuletProtects()) state += kGrowth;
  // The value climbs with the state, to 0.95 at 100, and falls to 0 past 110. Unprotected, a state
  // starting near 0 passes 110 on the eighth step and 140 on the tenth, about 5 seconds in.
  FindComponent<Heartbeat>()->infection = state > kArrest ? 0 : state / 200 + 0.45f;
  if (state > kArrest) HoldBlur(0.5f);
  if (state > kDeath) Health::instance->ChangeHealthWithoutBlood(Health::kLethal, Localized("game.zrn1162.death"));
}

// The order is the index into ZRN1025state, so moving an entry would give a reader's state to
// another disease.
constexpr std::array kDiseases = {Cold, Rash, LungRot, Colic, Asthma, HeartFailure};

}  // namespace

void RoomTemplates::ZRN1025Update() {
  if (!Health::instance || Health::instance->HasDied()) return;
  for (size_t i = 0; i < kDiseases.size(); ++i) {
    // A state of 0 means that the disease is absent. It is passed by reference, so a step can
    // advance its own.
    if (ZRN1025state[i] > 0) kDiseases[i](ZRN1025state[i]);
  }
}

}  // namespace kessfall
