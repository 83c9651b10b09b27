/*
 * Turns, poses and fires a guard on another behaviour's orders, and plays footsteps. `OpenFire`
 * stores the target, which `Update` turns him towards, and starts `Shoot`, which aims, waits and
 * repeats the shot until the player is dead. What a shot does to the player comes from the caller
 * through `hit`.
 */
#include "events/opening/armed_guard.h"

#include "creatures/senses.h"
#include "platform/core/random.h"
#include "player/health.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kTurnRate = 3;
constexpr float kShotSeconds = 0.1f;
constexpr float kFootstepVolume = 0.3f;
constexpr int kFootsteps = 3;

}  // namespace

KESSFALL_COMPONENT(ArmedGuard);
KESSFALL_COMPONENT(GuardFootSteps);

void ArmedGuard::Describe(Fields& fields) {
  fields.Required("anid", anid);
  fields.Required("CommunicationSource", CommunicationSource);
  fields.Required("weapon", weapon);
  fields.Required("flash", flash);
  fields.State("firing", firing_);
}

void ArmedGuard::Pose(std::string_view clip) const {
  // Asking for the current state does nothing, so a repeated order doesn't restart the clip.
  if (anid->CurrentState() != clip) anid->CrossFade(clip, kFadeSeconds);
}

void ArmedGuard::Face(const Vec3& point) const { TurnTowards(Owner(), point - Position(), kTurnRate); }

void ArmedGuard::Update() {
  if (target_) Face(target_->Position());
}

void ArmedGuard::OpenFire(Ref<GameObject> target, float aimSeconds, std::function<void()> hit) {
  // The flag stays set after the shooting ends, so a later order is ignored too.
  if (std::exchange(firing_, true)) return;
  target_ = target;
  StartRoutine(Shoot(aimSeconds, std::move(hit)));
}

Routine ArmedGuard::Shoot(float aimSeconds, std::function<void()> hit) {
  Pose("aim");
  co_await Seconds(aimSeconds);
  Pose("shoot");
  while (!Health::instance->IsDead()) {
    weapon->PlayOneShot(SoundContainer::GetClip("SFX/General/Gunshot.ogg"));
    hit();
    // Lit for 0.05 seconds and dark for 0.05, so about ten shots a second. Ending on dark leaves
    // the flash off when the loop stops.
    for (const bool lit : {true, false}) {
      flash->SetActive(lit);
      co_await Seconds(kShotSeconds / 2);
    }
  }
  Pose("aim");
}

void GuardFootSteps::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Action("Step", this, &GuardFootSteps::playFootStep);
}

void GuardFootSteps::playFootStep() {
  // The upper bound is exclusive: a range of 1 to 4 draws 1, 2 or 3.
  const int variant = Random::Cosmetic().Range(1, kFootsteps + 1);
  source->PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/Step{0}.ogg", variant), kFootstepVolume);
}

}  // namespace kessfall
