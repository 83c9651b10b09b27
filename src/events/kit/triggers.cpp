/*
 * Collider events pass through PlayerTrigger, which lets the player's alone reach the hooks that
 * the volumes override. Events settles its draw once and goes, the switching volumes follow entry
 * and exit, and gas keeps calling itself until the player has left. Two of them also validate the
 * component names or text key they were given.
 */
#include "events/kit/triggers.h"

#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kGasPeriod = 3;
constexpr float kGassedCells = 90;

bool WearsGasMask() { return ItemsStatus::instance->s1 >= 1 && ItemsStatus::instance->s1 <= 3; }

}  // namespace

KESSFALL_COMPONENT(Events);
KESSFALL_COMPONENT(TriggerComponents);
KESSFALL_COMPONENT(TriggerGameObjects);
KESSFALL_COMPONENT(KillTrigger);
KESSFALL_COMPONENT(GasTrigger);

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kPlayer)) OnPlayerEnter();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) OnPlayerExit();
}

void Events::Describe(Fields& fields) {
  fields.Optional("type", type);
  fields.Required("Event", Event);
  fields.Action("Activate", this, &Events::Activate);
}

void Events::ActivateEventTrigger() {
  // It lives to the end of the frame, which may hold several fixed steps.
  if (std::exchange(hasDecided_, true)) return;
  Destroy(this);
  // The upper bound is left out, so the draw is 0 to 10: 0 to 5 activate the event, 6 to 10 leave
  // it as it is.
  if (type == kAlways || Random::Range(0, 11) <= 5) Activate();
}

void TriggerComponents::Target::Describe(Fields& fields) {
  fields.Required("on", on);
  fields.Required("component", component);
}

Ref<Component> TriggerComponents::Target::Find() const {
  if (!on) return nullptr;
  for (const auto& candidate : on->Components()) {
    // Compares the class name, and the first match wins if the object holds several.
    if (candidate->TypeName() == component) return *candidate;
  }
  return nullptr;
}

void TriggerComponents::Describe(Fields& fields) { fields.Required("components", components); }

void TriggerComponents::Validate() const {
  for (const Target& target : components) {
    if (!target.Find()) throw std::runtime_error(fmt::format("{} has no {}", target.on->Name(), target.component));
  }
}

void TriggerComponents::Switch(bool on) const {
  for (const Target& target : components) {
    if (const Ref<Component> component = target.Find()) component->SetEnabled(on);
  }
}

void KillTrigger::Describe(Fields& fields) {
  fields.Optional("message", message);
  fields.Optional("messageKey", messageKey);
}

void KillTrigger::Validate() const {
  if (!messageKey.empty()) RequireTextKey(messageKey);
}

void KillTrigger::OnPlayerEnter() {
  // A key wins over a plain message if both are set.
  Health::instance->ChangeHealthWithoutBlood(Health::kLethal, messageKey.empty() ? message : Localized(messageKey));
}

void GasTrigger::OnPlayerEnter() {
  // Must be set first, since Trig returns at once while this is false.
  stay = true;
  Trig();
}

void GasTrigger::Trig() {
  if (!stay) return;
  // Booked before the mask is checked, so a player who takes it off inside is gassed at the next
  // call, within 3 seconds.
  Invoke(&GasTrigger::Trig, kGasPeriod);
  if (WearsGasMask()) return;
  const Ref<Blink> eyes = FindComponent<Blink>();
  eyes->BlinkEffectTimer = kGassedCells;
  eyes->BlinkEffect = 0;
}

}  // namespace kessfall
