/*
 * Raises a tentacle that faces the player and strikes when they step into its trigger. Entering
 * spawns it and, if `canAttack` allows, starts a swing; PlayerHit and CanAttack, offered as named
 * actions, deal the damage and decide what follows. `playerHere` carries the player's presence
 * from the trigger callbacks to that decision.
 */
#include "creatures/tentacle.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "player/health.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kDamage = 5;
constexpr float kSwingFadeSeconds = 0.4f;
constexpr float kSettleFadeSeconds = 0.5f;

}  // namespace

KESSFALL_COMPONENT(ZRN035Tentacle);

void ZRN035Tentacle::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("source", source);
  fields.Optional("room2officesTrigger", room2officesTrigger);
  fields.State("spawned", spawned);
  fields.State("playerHere", playerHere);
  fields.State("canAttack", canAttack);
  fields.Action("ZRN035Trigger", this, &ZRN035Tentacle::ZRN035Trigger);
  fields.Action("ZRN035Hide", this, &ZRN035Tentacle::ZRN035Hide);
  fields.Action("PlayerHit", this, &ZRN035Tentacle::PlayerHit);
  fields.Action("CanAttack", this, &ZRN035Tentacle::CanAttack);
}

void ZRN035Tentacle::Start() {
  attackClips = SoundContainer::GetClips("SFX/Room/035Chamber/TentacleAttack{0}.ogg", 1, 2);
  // Without a trigger object it works from the start; with one it joins that object's list and
  // switches itself off.
  if (!room2officesTrigger) return;
  room2officesTrigger->components.push_back({Owner(), std::string(TypeName())});
  SetEnabled(false);
}

void ZRN035Tentacle::Update() {
  if (const auto player = FindPlayer()) Owner().FaceHorizontally(player->Position());
}

void ZRN035Tentacle::ZRN035Trigger() {
  // OnTriggerEnter calls this each time the player enters, so the old value decides whether the
  // animation plays.
  if (!std::exchange(spawned, true)) anim->Play("spawn");
}

void ZRN035Tentacle::ZRN035Hide() {
  if (!std::exchange(spawned, false)) return;
  canAttack = false;
  anim->CrossFade("hide", kSettleFadeSeconds);
}

void ZRN035Tentacle::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  playerHere = true;
  ZRN035Trigger();
  if (!canAttack || Health::notarget) return;
  // Stays false until CanAttack finds the player gone, so stepping out and in again during a swing
  // doesn't start another.
  canAttack = false;
  anim->CrossFade("attack", kSwingFadeSeconds);
  source->PlayOneShot(Random::Pick(attackClips));
}

void ZRN035Tentacle::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) playerHere = false;
}

void ZRN035Tentacle::PlayerHit() {
  if (Health::instance->IsDead()) {
    // Clearing this makes the next CanAttack settle into idle rather than strike at a dead player
    // again.
    playerHere = false;
    return;
  }
  Health::instance->ChangeHealth(kDamage, "");
  PlaySlash();
}

void ZRN035Tentacle::CanAttack() {
  if (playerHere) {
    anim->PlayState("attack");
    source->PlayOneShot(Random::Pick(attackClips));
  } else {
    anim->CrossFade("idle", kSwingFadeSeconds);
    canAttack = true;
  }
}

}  // namespace kessfall
