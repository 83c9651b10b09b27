/*
 * Renews the agent's destination each frame until the player is nearer than 5 units, then fades to
 * the attack clip, whose Attack action does the killing.
 */
#include "creatures/zrn860.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kReach = 5;
constexpr float kFadeSeconds = 2;

}  // namespace

KESSFALL_COMPONENT(ZRN860AI);

void ZRN860AI::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("agent", agent);
  fields.Action("Attack", this, &ZRN860AI::Attack);
}

void ZRN860AI::OnEnable() {
  if (FindPlayer()) PlayAnyAtPlayer("SFX/ZRN/860/Chase{0}.ogg", 1, 2);
}

void ZRN860AI::Update() {
  MatchStride(*anim, "run", *agent);
  if (Health::notarget || !FindPlayer()) return;
  const bool inReach = DistanceToPlayer(Position()) < kReach;
  FadeTo(*anim, inReach ? "attack" : "run", kFadeSeconds);
  // Within reach the destination is no longer renewed, but the agent is not stopped either, so it
  // runs on to the last point set.
  if (!inReach) agent->SetDestination(PlayerObject().Position());
}

void ZRN860AI::Attack() {
  PlaySlash();
  // The slash is heard in any case; the health of a dead player is left alone.
  if (!Health::instance->IsDead()) Health::instance->ChangeHealth(Health::kLethal, "");
}

}  // namespace kessfall
