/*
 * Runs the escort as two routines, one for each guard. The first waits for the player to leave the
 * cell, gives the briefing, leads along the way points and opens the hall. He starts the second
 * guard's routine as he sets off, and that one reads his progress through IsArriving to know when
 * to leave the player and go to his post. Both shoot through the same helper.
 */
#include "events/opening/escort.h"

#include "creatures/senses.h"
#include "events/opening/cell.h"
#include "events/opening/chamber_triggers.h"
#include "events/opening/script.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr int kConversations = 5;
constexpr float kPatienceSeconds = 10;

/// The first guard walks only while the player is this near.
constexpr float kLeash = 6;
/// A player who is this much nearer to the first guard than to the second is not lagging, but ahead.
constexpr float kHeadStart = 4;
constexpr float kWaypointReach = 0.5f;
constexpr float kFollowingDistance = 2.25f;
constexpr float kPostReach = 0.3f;
/// How far the player may go back past the second guard's post.
constexpr float kPostRange = 8;
constexpr float kSlowestWalk = 0.4f;

constexpr float kAimSeconds = 0.5f;
constexpr float kHitChance = 0.8f;

/// Walks or stands, as the agent does.
void MatchPace(const ArmedGuard& body, const NavAgent& agent) {
  // Goes by the real speed and not by the order to walk, so a guard who is held up or barely
  // creeping stands idle.
  const float pace = glm::length(agent.Velocity());
  if (pace > kSlowestWalk) {
    KeepStep(*body.anid, "walk", pace);
  } else {
    body.Pose("idle");
  }
}

void ShootPlayer(ArmedGuard& body) {
  body.OpenFire(PlayerObject(), kAimSeconds,
                [] { Health::instance->Shoot(kHitChance, false, false, Localized("game.death.introGuard")); });
}

}  // namespace

KESSFALL_COMPONENT(IntroGuard);
KESSFALL_COMPONENT(IntroGuard2);

void IntroGuard::Describe(Fields& fields) {
  fields.Required("guard2", guard2);
  fields.Required("intDoor", intDoor);
  fields.Required("smoke", smoke);
  fields.Required("Waypoints", Waypoints);
  fields.Required("doc173", doc173);
  fields.Required("ddd", ddd);
  fields.Optional("timer", timer);
  fields.Optional("tim", tim);
  fields.State("needtoexit", needtoexit);
  fields.State("gotowaypoints", gotowaypoints);
  fields.State("timepl", timepl);
  fields.State("i", i);
}

void IntroGuard::Start() {
  body_ = GetComponent<ArmedGuard>();
  agent = GetComponent<NavAgent>();
  StartRoutine(Escort());
}

void IntroGuard::ExitFromCell() const { body_->Say(IntroClip("Guard/Ruzada/ExitCell")); }

void IntroGuard::Comm() const {
  // Drawn once and handed to the other guard, so that the halves match, such as Conversation3a and
  // Conversation3b.
  const int conv = Random::Range(1, kConversations + 1);
  guard2->Comm(conv);
  body_->Say(IntroClip(fmt::format("Guard/Conversation{}a", conv)));
}

Routine IntroGuard::Escort() {
  const int firstOrder = Random::Range(1, 3);
  // Gives both orders in random sequence: the draw is 1 or 2, and 3 minus it is the other. With
  // `timer` at 20 the orders come after 20 and 30 seconds, and the gas after 40.
  for (const int order : {firstOrder, 3 - firstOrder}) {
    co_await WaitForPlayer();
    if (!needtoexit) break;
    body_->Say(IntroClip(fmt::format("Guard/Ruzada/ExitCellRefuse{}", order)));
    body_->Pose("aim");
    timer = kPatienceSeconds;
  }
  co_await WaitForPlayer();
  // The wait ends either because the player has left or because time has run out, and this tells
  // which.
  if (needtoexit) {
    GasCell();
    co_return;
  }

  body_->Say(AnyIntroClip("Guard/Ruzada/Escort{}", 2));
  body_->Pose("talk");
  for (; tim > 0; tim -= Time::Delta()) {
    body_->Face(PlayerObject().Position());
    co_await NextFrame();
  }
  co_await Lead();
  // Lead also returns when he has shot at a player who ran ahead, and then there is no handing
  // over.
  if (!body_->IsFiring()) co_await HandOver();
}

// Returns without waiting a frame if the player is already out, so Escort can call it again after
// breaking off the orders.
Routine IntroGuard::WaitForPlayer() {
  for (; needtoexit && timer > 0; timer -= Time::Delta()) co_await NextFrame();
}

void IntroGuard::GasCell() {
  timepl = true;
  body_->Say(AnyIntroClip("Guard/Ruzada/CellGas{}", 2));
  body_->Pose("idle");
  intDoor->Close();
  smoke->SetActive(true);
}

Routine IntroGuard::Lead() {
  gotowaypoints = true;
  guard2->SetOff();
  while (i < static_cast<int>(Waypoints.size())) {
    const Vec3 waypoint = Waypoints[i]->Position();
    agent->SetDestination(waypoint);
    // Decided afresh in each frame, so he walks on by himself once the player has caught up.
    agent->isStopped = DistanceToPlayer(Position()) > kLeash;
    if (agent->isStopped && PlayerHasRunAhead()) {
      ShootPlayer(*body_);
      co_return;
    }
    body_->Face(agent->isStopped ? PlayerObject().Position() : waypoint);
    MatchPace(*body_, *agent);
    if (Distance(Position(), waypoint) <= kWaypointReach) ++i;
    co_await NextFrame();
  }
  agent->isStopped = true;
  gotowaypoints = false;
}

bool IntroGuard::PlayerHasRunAhead() const {
  // At 7 from him and 12 from the second guard the player is ahead, since 7 <= 12 - 4. At 7 and 10
  // the player is merely lagging, and he waits.
  return DistanceToPlayer(Position()) <= DistanceToPlayer(guard2->Position()) - kHeadStart;
}

Routine IntroGuard::HandOver() {
  body_->Say(AnyIntroClip("Guard/Ruzada/EscortDone{}", 5));
  body_->Pose("paperShow");
  doc173->SetActive(true);
  // The reference turns false when the document is destroyed, and until then he holds the pose and
  // the hall stays shut.
  while (doc173) {
    body_->Face(Position() + Waypoints.back()->Forward());
    co_await NextFrame();
  }
  body_->Pose("idle");
  ddd->Admit();
}

void IntroGuard2::Describe(Fields& fields) {
  fields.Required("guard", guard);
  fields.Required("post", post);
}

void IntroGuard2::Start() {
  body_ = GetComponent<ArmedGuard>();
  agent = GetComponent<NavAgent>();
}

void IntroGuard2::Comm(int conv) const { body_->Say(IntroClip(fmt::format("Guard/Conversation{}b", conv))); }

Routine IntroGuard2::Follow() {
  agent->stoppingDistance = kFollowingDistance;
  while (!guard->IsArriving()) {
    KeepBehindPlayer();
    co_await NextFrame();
  }

  // The following distance of 2.25 would stop him short of the post, outside the reach of 0.3, and
  // the loop below would not end.
  agent->stoppingDistance = 0;
  agent->SetDestination(post->Position());
  while (Distance(Position(), post->Position()) > kPostReach) {
    body_->Face(post->Position());
    MatchPace(*body_, *agent);
    co_await NextFrame();
  }

  agent->isStopped = true;
  body_->Pose("idle");
  while (!PlayerHasTurnedBack()) {
    body_->Face(PlayerObject().Position());
    co_await NextFrame();
  }
  ShootPlayer(*body_);
}

void IntroGuard2::KeepBehindPlayer() const {
  const Vec3 player = PlayerObject().Position();
  const bool isBetweenThem = Distance(player, guard->Position()) <= Distance(Position(), guard->Position());
  // A player who is farther from the first guard than he is gets no new destination, so he doesn't
  // walk back towards them.
  if (isBetweenThem) agent->SetDestination(player);
  body_->Face(player);
  MatchPace(*body_, *agent);
}

bool IntroGuard2::PlayerHasTurnedBack() const {
  const float distance = DistanceToPlayer(Position());
  // Distance alone isn't enough, since going on into the hall also leads away from him. At 9 from
  // him and 12 from the first guard the player has turned back; at 9 and 5 they have gone on.
  return distance > kPostRange && DistanceToPlayer(guard->Position()) > distance;
}

}  // namespace kessfall
