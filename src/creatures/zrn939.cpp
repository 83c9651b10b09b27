/*
 * Switches between a patrol and a chase, with way telling which. While it patrols, Listen measures
 * the player's movement against an earshot that depends on posture, and can halt it or call
 * StartChase; touching its trigger also starts a chase. Chase hands back to Patrol once the player
 * is far enough off. The flag stop is shared by resting and listening, and Update's countdown
 * limits how long it lasts. Footsteps and blows are sent by the clips.
 */
#include "creatures/zrn939.h"

#include <array>

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

/// How near a moving player has to be.
struct Earshot {
  float toBeHeard;
  float toBeChased;
};
// A player moving 7 units away is chased when upright, as 7 is within 8, but only heard when
// crouching, as 7 lies between 5 and 10.
constexpr Earshot kStanding{15, 8};
constexpr Earshot kCrouching{10, 5};

constexpr float kPatrolSpeed = 3.5f;
constexpr float kChaseSpeed = 5;
constexpr float kArrivalDistance = 1;
constexpr float kStrikeDistance = 2;
constexpr float kGiveUpDistance = 13;
constexpr float kStrikeDamage = 25;
constexpr float kRestSeconds = 5;
constexpr int kLureOdds = 3;
constexpr int kLongestLureDelay = 5;
constexpr float kFadeSeconds = 0.2f;
constexpr float kStrikeFadeSeconds = 0.08f;

// Indexed by number, so its length also sets which numbers Validate accepts.
constexpr std::array kLuresOfVoice{10, 10, 11};
constexpr std::array<std::string_view, 2> kAttackClips{"bite", "rake"};

}  // namespace

KESSFALL_COMPONENT(ZRN939AI);

void ZRN939AI::Describe(Fields& fields) {
  fields.Optional("number", number);
  fields.Required("waypoints", waypoints);
  fields.Optional("way", way);
  fields.Required("anim", anim);
  fields.Required("agent", agent);
  fields.Required("aud", aud);
  fields.Required("hitAud", hitAud);
  fields.Required("foot", foot);
  fields.State("wayp", wayp);
  fields.State("stop", stop);
  fields.State("time", time);
  fields.State("played", played);
  fields.Action("Step", this, &ZRN939AI::Step);
  fields.Action("AttackAnim", this, &ZRN939AI::AttackAnim);
}

void ZRN939AI::Validate() const {
  if (number < 0 || number >= std::ssize(kLuresOfVoice)) throw std::runtime_error("there is no such voice");
  // Patrol indexes the list and takes a remainder by its size, so an empty one would mean a
  // division by zero.
  if (waypoints.empty()) throw std::runtime_error("it needs a round to walk");
}

void ZRN939AI::Start() {
  const auto voice = [this](std::string_view kind, int count) {
    // The doubled braces survive the formatting as a plain {0} for GetClips to fill: voice 2 with
    // "Lure" gives "SFX/ZRN/939/2Lure{0}.ogg".
    return SoundContainer::GetClips(fmt::format("SFX/ZRN/939/{}{}{{0}}.ogg", number, kind), 1, count);
  };
  Alert = voice("Alert", 3);
  Lure = voice("Lure", kLuresOfVoice.at(number));
  Attack = voice("Attack", 3);
  Slash = SoundContainer::GetClips("SFX/General/Slash{0}.ogg", 1, 2);
  footsteps = SoundContainer::GetClips("SFX/Step/ZRN/StepZRN{0}.ogg", 1, 4);
}

void ZRN939AI::Update() {
  // The countdown runs only during a stop and is refilled in every other frame, so each new stop
  // starts from the full 4 seconds.
  time = stop ? time - Time::Delta() : kStopSeconds;
  if (time <= 0) {
    stop = false;
    time = kStopSeconds;
  }
  if (way && !Health::notarget) Listen();
  // Listen may just have cleared way, in which case the chase begins in this same frame.
  way ? Patrol() : Chase();
  MatchStride(*anim, way ? "walk" : "run", *agent);
}

void ZRN939AI::Listen() {
  const Earshot& earshot = AnimTest::instance && AnimTest::instance->crouch ? kCrouching : kStanding;
  const float distance = DistanceToPlayer(Position());
  if (distance > earshot.toBeHeard) return;
  // A player who keeps still within earshot ends the stretch of movement, so the next move is
  // answered with a new alert.
  if (!HasMoveInput()) {
    played = false;
    return;
  }
  // If it is already standing there is no alert, but the chase below can still begin.
  if (!stop) {
    GrantAchievement("939");
    if (!std::exchange(played, true)) aud->Play(Random::Pick(Alert));
    stop = true;
  }
  if (distance <= earshot.toBeChased) StartChase();
}

void ZRN939AI::Patrol() {
  if (Distance(Position(), waypoints[wayp]->Position()) <= kArrivalDistance) {
    stop = true;
    StartRoutine(waitNext());
    // The index moves on at the start of the rest, so the agent already has its next destination
    // while it stands. In a round of three, point 2 is followed by (2 + 1) % 3 = 0.
    wayp = (wayp + 1) % static_cast<int>(waypoints.size());
  }
  FadeTo(*anim, stop ? "idle" : "walk", kFadeSeconds);
  agent->SetDestination(waypoints[wayp]->Position());
  agent->isStopped = stop;
}

Routine ZRN939AI::waitNext() {
  co_await Seconds(kRestSeconds);
  // After about one rest in three a lure follows, 0 to 5 whole seconds later, when it may be
  // walking again.
  if (OneIn(kLureOdds)) Invoke(&ZRN939AI::PlayLure, static_cast<float>(Random::Range(0, kLongestLureDelay + 1)));
  stop = false;
}

void ZRN939AI::PlayLure() { foot->PlayOneShot(Random::Pick(Lure)); }

void ZRN939AI::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kPlayer) && !Health::notarget) StartChase();
}

void ZRN939AI::StartChase() {
  // The strike is renewed only when a patrol turns into a chase. Touching the trigger in mid-chase
  // repeats the cries but grants no second blow.
  if (std::exchange(way, false)) struck_ = false;
  stop = false;
  aud->Play(Random::Pick(Attack));
  PlayAtPlayer("SFX/ZRN/939/attack.ogg");
}

void ZRN939AI::Chase() {
  const float distance = DistanceToPlayer(Position());
  if (distance >= kGiveUpDistance) {
    agent->speed = kPatrolSpeed;
    // It gives up standing, and Update's countdown then lets it walk on.
    stop = way = true;
  } else if (distance > kStrikeDistance) {
    struck_ = false;
    FadeTo(*anim, "run", kFadeSeconds);
    agent->speed = kChaseSpeed;
    HeadFor(*agent, PlayerObject().Position());
  } else if (!std::exchange(struck_, true)) {
    agent->isStopped = true;
    Owner().FaceHorizontally(PlayerObject().Position());
    anim->CrossFade(Random::Pick(kAttackClips), kStrikeFadeSeconds);
    anim->Queue("idle", kFadeSeconds);
  }
}

void ZRN939AI::Step() { foot->PlayOneShot(Random::Pick(footsteps)); }

void ZRN939AI::AttackAnim() {
  Health& health = *Health::instance;
  if (!health.IsDead()) health.ChangeHealth(health.Bloodloss + kStrikeDamage, Localized("game.zrn939.death"));
  hitAud->PlayOneShot(Random::Pick(Slash));
}

}  // namespace kessfall
