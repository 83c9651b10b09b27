// The 427 amulet: it heals while it is open, and changes whoever leaves it open for too long.
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kStirringSeconds = 180;
constexpr float kTransformationSeconds = 360;
constexpr float kFatalSeconds = 420;

// For each tick.
constexpr float kWoundHealing = 0.015f;
constexpr float kRecovery = 0.03f;

constexpr std::pair<float, std::string_view> kWarnings[] = {
    {60, "game.zrn427.a1"},
    {kStirringSeconds, "game.zrn427.a2"},
    {kTransformationSeconds, "game.zrn427.a3"},
    {390, "game.zrn427.a4"},
};

// Ends at exactly 0, which for a disease means cured.
void Recover(float& sickness) { sickness = std::max(sickness - kRecovery, 0.0f); }

void KeepPlaying(AudioSource& source) {
  if (!source.IsPlaying()) source.Play();
}

}  // namespace

// Past 360 seconds the protection holds even with the amulet closed.
bool ItemsStatus::AmuletProtects() const { return using427 || timer427 >= kTransformationSeconds; }

void ItemsStatus::SkipAmuletHealing() { timer427 = std::max(timer427, kTransformationSeconds); }

void ItemsStatus::Start427() {
  using427 = true;
  // LoadSave may call this while the ticks are running; a second repeat would count time twice as
  // fast.
  if (!IsInvoking(&ItemsStatus::ZRN427Update)) InvokeRepeating(&ItemsStatus::ZRN427Update, kTickSeconds, kTickSeconds);
}

// The time stays in timer427, so the next use goes on from there.
void ItemsStatus::Stop427() {
  using427 = false;
  CancelInvoke(&ItemsStatus::ZRN427Update);
  zrn427sourceEffect->Stop();
  zrn427sourceTransform->Stop();
}

void ItemsStatus::ZRN427Update() {
  if (!Health::instance || Health::instance->HasDied()) return;
  // Read before the time is added, so the tick that goes from 359.5 to 360 still heals.
  const bool heals = timer427 < kTransformationSeconds;
  timer427 += kTickSeconds;
  KeepPlaying(*zrn427sourceEffect);
  if (timer427 > kStirringSeconds) KeepPlaying(*zrn427sourceTransform);
  for (const auto& [after, hint] : kWarnings) {
    // The window is open at its start: 60 shows nothing, 60.5 shows the hint and sets the timer to
    // 61.5. That lies beyond the window, so the hint comes once, at the price of a skipped second.
    if (timer427 <= after || timer427 > after + 1) continue;
    ShowHint(hint);
    timer427 = after + 1 + kTickSeconds;
  }
  heals ? HealByAmulet() : Deform();
}

void ItemsStatus::HealByAmulet() {
  Health& health = *Health::instance;
  health.Heal(0, kWoundHealing);
  // Blood loss recovers once injuries are down to 1 or less.
  if (health.Injuries <= 1) Recover(health.Bloodloss);
  if (const auto chamber = FindComponent<ZRN008>(Inactive::kInclude)) Recover(chamber->infection);
  // While the amulet is open, Colic and HeartFailure don't grow, so this lowers their states
  // steadily: 3 would take 100 ticks, or 50 seconds.
  for (float& disease : RoomTemplates::instance->ZRN1025state) Recover(disease);
}

void ItemsStatus::Deform() {
  // Small draws leave a decal, so the trail is irregular.
  if (Random::Range(0, 25) <= 2) Health::instance->dropDecal(decal427);
  if (timer427 >= kFatalSeconds) Health::instance->ChangeHealth(Health::kLethal, Localized("game.zrn427.death"));
}

}  // namespace kessfall
