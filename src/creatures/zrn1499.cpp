/*
 * Runs one of two repeating ticks, chosen by needAttack on enabling: a peaceful one every 5
 * seconds or a hunting one every half second. The ticks pick the clip and the destination, while
 * Update fits the stride to the agent and returns an arrived walker to idle. A swing sets
 * attacking, which holds off both the hunting tick and that return to idle until endAttack.
 */
#include "creatures/zrn1499.h"

#include <array>

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "platform/core/random.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kReach = 2.5f;
constexpr float kDamage = 5;
constexpr float kLeastDrift = 1, kMostDrift = 5;
constexpr float kFadeSeconds = 0.3f;
constexpr std::array<std::string_view, 2> kGaits{"walk", "procession"};

}  // namespace

KESSFALL_COMPONENT(ZRN14991);

void ZRN14991::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("agent", agent);
  fields.Required("audio", audio);
  fields.Optional("needAttack", needAttack);
  fields.State("attacking", attacking);
  fields.Action("Attack", this, &ZRN14991::Attack);
}

void ZRN14991::OnEnable() {
  if (needAttack) {
    InvokeRepeating(&ZRN14991::AttackPlayer, 0, 0.5f);
  } else {
    InvokeRepeating(&ZRN14991::DoSmth, 2, 5);
  }
}

// CancelInvoke also drops a pending endAttack. Without the direct call attacking would stay set,
// and AttackPlayer would return at once after the next enabling.
void ZRN14991::OnDisable() {
  CancelInvoke();
  endAttack();
}

void ZRN14991::Start() { idleClips = SoundContainer::GetClips("SFX/ZRN/1499/Idle{0}.ogg", 1, 4); }

void ZRN14991::Update() {
  for (const std::string_view gait : kGaits) MatchStride(*anim, gait, *agent);
  // Having arrived, it would otherwise stand frozen in mid-stride until the next tick.
  if (!attacking && agent->RemainingDistance() <= agent->stoppingDistance) FadeTo(*anim, "idle", kFadeSeconds);
}

void ZRN14991::DoSmth() {
  if (OneIn(2)) {
    anim->CrossFade(Random::Pick(kGaits), kFadeSeconds);
    const auto drift = [] { return Random::Range(kLeastDrift, kMostDrift); };
    HeadFor(*agent, Position() + Vec3{drift(), 0, drift()});
  } else {
    audio->PlayOneShot(Random::Pick(idleClips));
    anim->CrossFade("idle", kFadeSeconds);
    agent->isStopped = true;
  }
}

void ZRN14991::AttackPlayer() {
  if (attacking || Health::notarget || !FindPlayer() || Health::instance->IsDead()) return;
  // With the player 4 units away it walks and takes new aim every half second; at 2 it halts and
  // swings.
  if (DistanceToPlayer(Position()) > kReach) {
    anim->CrossFade(kGaits.front(), kFadeSeconds);
    HeadFor(*agent, PlayerObject().Position());
    return;
  }
  attacking = true;
  agent->ResetPath();
  Owner().FaceHorizontally(PlayerObject().Position());
  anim->CrossFade("attack", kFadeSeconds);
  Invoke(&ZRN14991::endAttack, anim->State("attack").Length());
}

void ZRN14991::Attack() {
  // Reach is measured again at the blow, so a player who backs off from 2 to 3 units during the
  // swing is unhurt.
  if (Health::instance->IsDead() || DistanceToPlayer(Position()) > kReach) return;
  Health::instance->ChangeHealth(kDamage, "");
  PlaySlash();
}

}  // namespace kessfall
