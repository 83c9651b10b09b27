/*
 * Draws a mood at random and repeats that mood's method every 0.2 seconds until its count of ticks
 * has run out, then draws again. This goes on only while the player is nearer than 40 units;
 * farther off it does nothing but now and then jump closer. The moods set the clip, the agent and
 * lookAtPlayer, and Update does the turning frame by frame. A separate timer opens doors in its
 * way. Whisper and Hunt share the lastEcho count.
 */
#include "creatures/zrn966.h"

#include <algorithm>

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "facility/level_hub.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.2f;
constexpr float kFadeSeconds = 2;
constexpr float kTurnRate = 3;
constexpr float kEyeHeight = 2;
constexpr int kMoodDraws = 11;

constexpr float kReach = 3;
constexpr float kDoorReach = 4;
constexpr int kWanderStep = 3;
constexpr int kWhispers = 6;
constexpr int kLeastEchoTicks = 50, kMostEchoTicks = 74;
constexpr int kTicksBetweenWounds = 12;
constexpr float kLeastWound = 0.5f, kMostWound = 1.1f;

constexpr float kDormantDistance = 40;
constexpr int kJumpOdds = 600;
constexpr float kNearestJump = 25, kFarthestJump = 50;

}  // namespace

struct ZRN966AI::Mood {
  int lastDraw;  ///< It takes the draws up to this one.
  void (ZRN966AI::*tick)();
  int leastTicks, mostTicks;
};

// Finds the first row whose lastDraw is not below the state: 6 passes 0, 2 and 4 and lands on 7,
// Wander. The rows must stay in rising order and end at kMoodDraws - 1, or the search could run
// past the table. Of the 11 draws Rest has one, Echo and Murmur two each, Wander and Hunt three
// each.
const ZRN966AI::Mood& ZRN966AI::MoodOf(int state) {
  static constexpr Mood kMoods[] = {
      {0, &ZRN966AI::Rest, 25, 34}, {2, &ZRN966AI::Echo, 15, 19},  {4, &ZRN966AI::Murmur, 25, 34},
      {7, &ZRN966AI::Wander, 5, 9}, {10, &ZRN966AI::Hunt, 15, 19},
  };
  return *std::ranges::lower_bound(kMoods, state, {}, &Mood::lastDraw);
}

KESSFALL_COMPONENT(ZRN966AI);

void ZRN966AI::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("source", source);
  fields.Required("agent", agent);
  fields.State("state", state);
  fields.State("lastState", lastState);
  fields.State("lastEcho", lastEcho);
  fields.State("cantAttack", cantAttack);
  fields.State("lookAtPlayer", lookAtPlayer);
  fields.Action("Attack", this, &ZRN966AI::Attack);
}

void ZRN966AI::Start() {
  body_ = GetComponentInChildren<SkinnedMeshRenderer>();
  body_->SetEnabled(ItemsStatus::instance && ItemsStatus::instance->WearsNightVision());
  echo = SoundContainer::GetClips("SFX/ZRN/966/Echo{0}.ogg", 1, 3);
  idle = SoundContainer::GetClips("SFX/ZRN/966/Idle{0}.ogg", 1, 3);
  InvokeRepeating(&ZRN966AI::miniUpdate, kTickSeconds, kTickSeconds);
  InvokeRepeating(&ZRN966AI::DoorUpdate, 1, 2);
}

void ZRN966AI::Update() {
  MatchStride(*anim, "walk", *agent);
  if (!lookAtPlayer) return;
  // The ticks are too coarse for a smooth turn, so they only raise the flag and the turn is made
  // here.
  if (const auto player = FindPlayer()) TurnTowards(Owner(), player->Position() - Position(), kTurnRate);
}

void ZRN966AI::DoorUpdate() {
  for (const Ref<DoorScript>& door : DoorsNear(Position(), kDoorReach)) {
    // Doors that are open, belong to an elevator or have a key other than 0 are left as they are.
    if (door->opened || door->elev || door->key != 0) continue;
    WakeDoor(*door);
    door->Open049();
  }
}

void ZRN966AI::miniUpdate() {
  const float distance = DistanceToPlayer(Position());
  if (distance >= kDormantDistance) {
    // One chance in 600 on each 0.2 second tick comes to about 2 minutes on average.
    if (OneIn(kJumpOdds)) JumpNearPlayer();
    return;
  }
  if (distance < kReach) Whisper();

  const bool isNew = lastState <= 0;
  if (isNew) state = Random::Range(0, kMoodDraws);
  const Mood& mood = MoodOf(state);
  // A hunt drawn while notarget is set leaves lastState at 0 or below, so the next tick draws
  // another mood.
  if (mood.tick == &ZRN966AI::Hunt && Health::notarget) return;
  (this->*mood.tick)();
  // The count is drawn after the first tick and so excludes it: a Rest that draws 25 lasts 26
  // ticks, or 5.2 seconds.
  lastState = isNew ? Random::Range(mood.leastTicks, mood.mostTicks + 1) : lastState - 1;
}

void ZRN966AI::JumpNearPlayer() {
  const Ref<GameObject> player = FindPlayer();
  if (!player) return;
  const auto points = WayPointsBetween(player->Position(), kNearestJump, kFarthestJump);
  // A landing point under 40 units from the player wakes it; one between 40 and 50 leaves it
  // dormant. With no points it stays where it is.
  if (!points.empty()) agent->Warp(Random::Pick(points)->Position());
}

void ZRN966AI::Whisper() {
  GrantAchievement("966");
  if (EchoIfDue()) {
    ShowHint(fmt::format("game.zrn966.a{}", Random::Range(1, kWhispers + 1)));
  } else {
    // The count falls only here, that is while the player is within 3 units, so 50 to 74 ticks
    // mean 10 to 14.8 seconds spent at its side.
    --lastEcho;
  }
}

bool ZRN966AI::EchoIfDue() {
  if (lastEcho > 0) return false;
  source->PlayOneShot(Random::Pick(echo));
  // Drawn anew for either caller, so an echo from Hunt, which shows no hint, also puts off the
  // next whisper.
  lastEcho = Random::Range(kLeastEchoTicks, kMostEchoTicks + 1);
  return true;
}

void ZRN966AI::Rest() { Stand("idle", false); }

void ZRN966AI::Echo() {
  Stand("echo", true);
  source->PlayOneShot(Random::Pick(echo));
}

void ZRN966AI::Murmur() {
  Stand("idle", true);
  source->PlayOneShot(Random::Pick(idle));
}

void ZRN966AI::Wander() {
  const Vec3 step{Random::Range(-kWanderStep, kWanderStep), 0, Random::Range(-kWanderStep, kWanderStep)};
  WalkTo(Position() + step);
}

void ZRN966AI::Hunt() {
  // An earlier Stand may have left the agent halted.
  agent->isStopped = false;
  EchoIfDue();
  if (DistanceToPlayer(Position()) >= kReach) return WalkTo(PlayerObject().Position());

  lookAtPlayer = true;
  FadeTo(*anim, "attack", kFadeSeconds);
  // While its body is shown, this tick deals no wounds, and they come only from the clip's Attack.
  if (body_->IsEnabled()) return;
  if (cantAttack <= 0 && HitPlayer()) {
    Wound(kLeastWound, kMostWound);
    // The next 12 ticks here count down to 0 and the 13th may wound, about 2.6 seconds later.
    // Below 0 counts as ready too, so a blocked view merely delays the wound.
    cantAttack = kTicksBetweenWounds;
  } else {
    --cantAttack;
  }
}

void ZRN966AI::Stand(std::string_view clip, bool facingPlayer) {
  lookAtPlayer = facingPlayer;
  agent->isStopped = true;
  FadeTo(*anim, clip, kFadeSeconds);
}

void ZRN966AI::WalkTo(const Vec3& destination) {
  lookAtPlayer = false;
  FadeTo(*anim, "walk", kFadeSeconds);
  HeadFor(*agent, destination);
}

bool ZRN966AI::HitPlayer() const { return LookForPlayer(Owner(), Position() + kUp * kEyeHeight) == Sight::kClear; }

void ZRN966AI::Attack() {
  // Reach and sight are checked at the moment of the blow, as the player may have moved away or
  // behind cover since the clip began.
  if (DistanceToPlayer(Position()) < kReach && HitPlayer()) Wound(kLeastWound, kMostWound);
}

}  // namespace kessfall
