/*
 * Runs an electric gate as a chain of delayed calls, and lets soldiers have it switched off.
 * Charge disarms the gate, WindUp turns the lethal plane on, Shock turns it off and Reactivate
 * arms the gate again. The player's presence or a 106 nearby starts the chain if canActivate is
 * set. MTFTesla holds soldiers by polling, then deactivates the gate's object for a while, which
 * also cancels the gate's pending calls.
 */
#include "devices/tesla_gate.h"

#include <algorithm>

#include "creatures/zrn106.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kWindUpSeconds = 0.4f;
constexpr float kScriptedWindUpSeconds = 0.6f;
constexpr float kLiveSeconds = 0.6f;
constexpr float kCoolingSeconds = 0.8f;

constexpr float kSearchPeriod = 0.5f;
constexpr float k106Reach = 4;
constexpr float kDragPeriod = 0.05f;
constexpr float kDragSpeed = 25;
constexpr float kDraggedCloseEnough = 1;

constexpr float kArcJitter = 0.2f;  ///< As a share of the plane's height.

constexpr float kHoldPollSeconds = 0.2f;
constexpr float kOffSeconds = 30;

}  // namespace

KESSFALL_COMPONENT(Tesla);
KESSFALL_COMPONENT(TeslaKillZone);
KESSFALL_COMPONENT(MTFTesla);

void Tesla::Describe(Fields& fields) {
  fields.Required("killzone", killzone);
  fields.Required("idle", idle);
  fields.Required("zrn106Point", zrn106Point);
  fields.State("canActivate", canActivate);
  fields.State("zrn106", zrn106);
}

// A cycle may have been cut off at any step, with the plane still on or the gate disarmed, so both
// are reset here. The search has to be started again too, since OnDisable cancels it.
void Tesla::OnEnable() {
  killzone->SetActive(false);
  canActivate = true;
  InvokeRepeating(&Tesla::search106, kSearchPeriod, kSearchPeriod);
}

void Tesla::OnDisable() { CancelInvoke(); }

// This keeps being called while the player stands inside; Charge clears canActivate, so one cycle
// starts and not one for each call.
void Tesla::OnTriggerStay(Collider& other) {
  if (canActivate && other.HasTag(tags::kPlayer)) Charge(kWindUpSeconds);
}

void Tesla::Activate() {
  if (IsRunning()) Charge(kScriptedWindUpSeconds);
}

void Tesla::Charge(float seconds) {
  canActivate = false;
  idle->PlayOneShot(SoundContainer::GetClip("SFX/Room/Tesla/WindUp.ogg"));
  Invoke(&Tesla::WindUp, seconds);
}

void Tesla::WindUp() {
  idle->PlayOneShot(SoundContainer::GetClip("SFX/Room/Tesla/Shock.ogg"));
  killzone->SetActive(true);
  Invoke(&Tesla::Shock, kLiveSeconds);
  // Tested when the gate fires and not when it charges, so a 106 that has moved out of reach
  // during the wind-up is spared.
  if (!Is106Near()) return;
  zrn106->GetComponent<ZRN106AI>()->stop();
  GrantAchievement("tesla");
  Invoke(&Tesla::zrn106goDown, kDragPeriod);
}

void Tesla::Shock() {
  killzone->SetActive(false);
  Invoke(&Tesla::Reactivate, kCoolingSeconds);
}

void Tesla::Reactivate() {
  idle->Play();
  canActivate = true;
}

void Tesla::search106() {
  if (!zrn106) zrn106 = FindWithTag(tags::k106);
  if (canActivate && Is106Near()) Charge(kWindUpSeconds);
}

bool Tesla::Is106Near() const { return zrn106 && Distance(zrn106->Position(), Position()) < k106Reach; }

// Moves the 106 one step and schedules the next, until it is within 1 of the point or no longer
// exists.
void Tesla::zrn106goDown() {
  if (!zrn106 || Distance(zrn106->Position(), zrn106Point->Position()) <= kDraggedCloseEnough) return;
  zrn106->SetPosition(MoveTowards(zrn106->Position(), zrn106Point->Position(), kDragSpeed * Time::Delta()));
  Invoke(&Tesla::zrn106goDown, kDragPeriod);
}

void TeslaKillZone::Describe(Fields& fields) { fields.Required("arcs", arcs); }

void TeslaKillZone::Update() {
  if (Time::Delta() == 0) return;
  RandomStream& random = Random::Cosmetic();
  // The draw is 0 or 1, which gives 0 or 180 degrees.
  const auto halfTurnOrNone = [&] { return random.Range(0, 2) * 180.0f; };
  // Drawn in a statement of its own, because C++ leaves the order in which arguments are evaluated
  // open.
  const float pitch = halfTurnOrNone();
  arcs->SetLocalRotation(Euler(pitch, halfTurnOrNone(), 0));
  arcs->SetLocalPosition(kUp * random.Range(-kArcJitter, kArcJitter));
}

void TeslaKillZone::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  Health::instance->ChangeHealthWithoutBlood(Health::kLethal, Localized("game.tesla.death"));
}

void MTFTesla::Describe(Fields& fields) {
  fields.Required("tesla", tesla);
  fields.State("ntf", ntf);
  fields.State("times", times);
  fields.State("runned", runned);
}

void MTFTesla::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kSoldier) || !tesla->Owner().IsActiveSelf()) return;
  const Ref<GameObject> soldier = other.Owner();
  if (std::ranges::find(ntf, soldier) == ntf.end()) ntf.push_back(soldier);
  Halt(true);
  // The first soldier starts the polling and the radio call; those who come later in the same hold
  // are just added and halted.
  if (std::exchange(runned, true)) return;
  Invoke(&MTFTesla::wait, kHoldPollSeconds);
  soldier->GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/Tesla0.ogg"));
}

void MTFTesla::Halt(bool halted) const {
  for (const Ref<GameObject>& soldier : ntf) {
    if (soldier) soldier->GetComponent<NavAgent>()->isStopped = halted;
  }
}

void MTFTesla::wait() {
  // Each time anew, since a soldier's own thinking may have set them going.
  Halt(times > 0);
  if (times > 0) {
    --times;
    Invoke(&MTFTesla::wait, kHoldPollSeconds);
    return;
  }
  // Cleared only now, as Halt needs the list to set the soldiers going again.
  ntf.clear();
  times = kHoldPolls;
  tesla->Owner().SetActive(false);
  Invoke(&MTFTesla::teslaAct, kOffSeconds);
  PlayAnyAtPlayer("SFX/Character/MTF/Tesla{0}.ogg", 0, 3);
}

void MTFTesla::teslaAct() {
  runned = false;
  tesla->Owner().SetActive(true);
  tesla->idle->PlayOneShot(SoundContainer::GetClip("SFX/Room/Tesla/PowerUp.ogg"));
}

}  // namespace kessfall
