/*
 * Update turns it to a player nearer than 15 units and jolts its body, while a tick every second
 * chooses between the attack and idle clips. The wounds come from the attack clip, through the
 * Attack action.
 */
#include "creatures/zrn178.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kReach = 2.5f;
constexpr float kWatchDistance = 15;
constexpr float kUnfoldSeconds = 2;
constexpr float kFoldSeconds = 0.15f;
constexpr float kLeastWound = 0.4f, kMostWound = 0.8f;
constexpr float kFatalInjuries = 4;
constexpr int kTwitchOdds = 15;

/// Nothing, in most frames.
Vec3 Twitch() {
  RandomStream& random = Random::Cosmetic();
  if (random.Range(0, kTwitchOdds) != 0) return Vec3(0);
  const auto jolt = [&] {
    const float amplitude = random.Range(0.1f, 1.0f);
    // The product is at most 1.0 * 0.1, so no axis is thrown by more than 0.1.
    return amplitude * random.Range(-0.1f, 0.1f);
  };
  return {jolt(), jolt(), jolt()};
}

}  // namespace

KESSFALL_COMPONENT(ZRN178);

void ZRN178::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("bones", bones);
  fields.Action("Attack", this, &ZRN178::Attack);
}

void ZRN178::OnEnable() { InvokeRepeating(&ZRN178::miniUpdate, 1, 1); }

void ZRN178::Update() {
  if (Time::Delta() == 0 || DistanceToPlayer(Position()) >= kWatchDistance) return;
  Owner().FaceHorizontally(PlayerObject().Position());
  // The position is set outright, not added to, so the zero of a quiet frame puts the body back
  // after a jolt.
  bones->SetLocalPosition(Twitch());
}

void ZRN178::miniUpdate() {
  if (!Health::notarget && DistanceToPlayer(Position()) < kReach) {
    FadeTo(*anim, "attack", kUnfoldSeconds);
  } else {
    FadeTo(*anim, "idle", kFoldSeconds);
  }
}

void ZRN178::Attack() {
  // The clip is changed only on the one-second tick, so it can still strike after the player has
  // stepped back.
  if (DistanceToPlayer(Position()) >= kReach) return;
  Wound(kLeastWound, kMostWound);
  // Read after the wound, so that this blow counts towards the fatal 4.
  if (Health::instance->Injuries >= kFatalInjuries) KillPlayer("game.zrn178.death");
}

}  // namespace kessfall
