/*
 * Wanders, chases and strikes on a half-second tick, while a slower timer lets it forget the
 * player. EndStandUp starts both timers, and DeadPose and Kill cancel them, so whether miniUpdate
 * is scheduled also tells whether the body is up. Each tick looks first and then wanders or
 * chases, while Update turns the body and picks its walking clip. A blow begins in Chase, but its
 * damage is dealt by Attack, a registered action that runs apart from the tick.
 */
#include "creatures/zombie.h"

#include <array>

#include "creatures/senses.h"
#include "creatures/stride.h"
#include "creatures/task_force/soldier.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kMemorySeconds = 8;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStandUpSpeed = 5;

const Vec3 kEye{0, 2.2f, 0};
constexpr float kSightDistance = 15;
constexpr float kReach = 2.5f;
constexpr float kBlowDamage = 5;
constexpr std::array<std::string_view, 2> kAttacks{"swipe", "hammer"};

constexpr int kWanderChancesInTen = 3;
constexpr int kWanderRange = 10;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

KESSFALL_COMPONENT(Zombie049AI);

void Zombie049AI::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("agent", agent);
  fields.Required("aud", aud);
  fields.State("playerDetected", playerDetected);
  fields.State("seePlayer", seePlayer);
  fields.State("walking", walking);
  fields.State("attacking", attacking);
  fields.State("waypoint", waypoint);
  fields.Action("Attack", this, &Zombie049AI::Attack);
  fields.Action("DeadPose", this, &Zombie049AI::DeadPose);
  fields.Action("StandUp", this, &Zombie049AI::StandUp);
  fields.Action("Kill", this, &Zombie049AI::Kill);
}

void Zombie049AI::Start() {
  if (GetComponent<LevelObject>()->RoomID == kLying) {
    DeadPose();
  } else if (!IsInvoking(&Zombie049AI::EndStandUp)) {
    // Skipped while a call from StandUp is still pending, so that one told to rise before Start
    // doesn't begin to walk halfway through its clip.
    EndStandUp();
  }
}

void Zombie049AI::DeadPose() {
  CancelInvoke();
  aud->Stop();
  anim->Play(anim->clip = "deathPos");
  agent->SetEnabled(false);
  GetComponent<CapsuleCollider>()->SetEnabled(false);
}

void Zombie049AI::StandUp() {
  ClipState& standup = anim->State("standup");
  standup.speed = kStandUpSpeed;
  anim->Play("standup");
  anim->Queue(anim->clip = "idle", kFadeSeconds);
  Invoke(&Zombie049AI::EndStandUp, standup.Length() / 2);
}

void Zombie049AI::EndStandUp() {
  // Clears timers left from an earlier call, so that the ticks started below aren't doubled.
  CancelInvoke();
  aud->Play();
  // So that several of them don't breathe as one.
  aud->SetPlaybackTime(Random::Cosmetic().Range(0.0f, LengthOf(aud->Clip())));
  agent->SetEnabled(true);
  GetComponent<CapsuleCollider>()->SetEnabled(true);
  InvokeRepeating(&Zombie049AI::miniUpdate, kTickSeconds, kTickSeconds);
  InvokeRepeating(&Zombie049AI::loosePlayer, kMemorySeconds, kMemorySeconds);
}

void Zombie049AI::Kill() {
  aud->Stop();
  anim->CrossFade(anim->clip = "killed", kFadeSeconds);
  Destroy(GetComponent<LevelObject>());
  Destroy(GetComponent<CapsuleCollider>());
  Destroy(agent);
  CancelInvoke();
  SetEnabled(false);
}

void Zombie049AI::Update() {
  if (attacking) {
    Owner().FaceHorizontally(PlayerObject().Position());
  } else if (IsInvoking(&Zombie049AI::miniUpdate)) {
    // The tick isn't scheduled while it lies or rises from there, so the walking clips can't
    // replace those poses.
    WalkOrStand(*anim, *agent, "walk", "idle", kFadeSeconds);
  }
}

void Zombie049AI::miniUpdate() {
  if (!IsRunning()) return;
  if (Health::notarget) {
    agent->isStopped = true;
    return;
  }
  // Comes before the test for a blow, so that seePlayer stays current during a swing and
  // loosePlayer judges by a fresh answer.
  Look();
  if (attacking) return;
  if (!playerDetected) {
    Wander();
  } else if (!Health::instance->IsDead()) {
    Chase();
  }
}

void Zombie049AI::Look() {
  if (DistanceToPlayer(Position()) > kSightDistance) return;
  const Sight sight = LookForPlayer(Owner(), Position() + kEye);
  if (sight == Sight::kNothing) return;
  seePlayer = sight == Sight::kClear;
  if (!seePlayer) return;
  playerDetected = true;
  walking = false;
}

void Zombie049AI::loosePlayer() {
  // The eight seconds run from when it got up, not from the last sighting. A player who slips
  // behind a wall may thus be forgotten almost at once or only after about eight seconds.
  if (!seePlayer) playerDetected = false;
}

// While it stands, each tick has three chances in ten of choosing a point, so it pauses for about
// 1.7 seconds on average.
void Zombie049AI::Wander() {
  if (walking) {
    // The point may lie in a wall, so getting as near as it can counts as arriving.
    WalkTo(waypoint);
    walking = agent->RemainingDistance() > agent->stoppingDistance + kArrivalDistance && IsUnderWay(*agent);
  } else if (Random::Range(0, 10) < kWanderChancesInTen) {
    const int east = Random::Range(0, kWanderRange);
    const int north = Random::Range(0, kWanderRange);
    waypoint = Position() + Vec3(east, 0, north);
    walking = true;
    WalkTo(waypoint);
  }
}

void Zombie049AI::Chase() {
  if (DistanceToPlayer(Position()) > kReach) {
    WalkTo(PlayerObject().Position());
    return;
  }
  agent->isStopped = true;
  // Holds back further decisions until endAttack, which is due after the full length of the chosen
  // clip; otherwise the next tick could start a second blow over this one.
  attacking = true;
  const std::string_view blow = Random::Pick(kAttacks);
  anim->CrossFade(blow, kFadeSeconds);
  Invoke(&Zombie049AI::endAttack, anim->State(blow).Length());
}

void Zombie049AI::WalkTo(const Vec3& point) {
  agent->isStopped = false;
  agent->SetDestination(point);
}

void Zombie049AI::Attack() {
  // Reach is measured again when the blow lands, so a player who has backed away since Chase began
  // the swing is not hurt.
  if (DistanceToPlayer(Position()) > kReach || Health::instance->IsDead()) return;
  Health::instance->ChangeHealth(kBlowDamage, "");
  const auto cry = SoundContainer::GetClip("SFX/Character/D9341/Damage{0}.ogg", Random::Range(6, 9));
  PlayerObject().GetComponent<AudioSource>()->PlayOneShot(cry);
}

// The soldier keeps the list, and this class keeps its own entry in it up to date. OnTriggerExit
// erases each equal entry, so duplicates go too.
void Zombie049AI::OnTriggerEnter(Collider& other) {
  if (const auto soldier = other.GetComponent<NTFAI_improved>()) soldier->zombiesDetected.emplace_back(this);
}

void Zombie049AI::OnTriggerExit(Collider& other) {
  if (const auto soldier = other.GetComponent<NTFAI_improved>())
    std::erase(soldier->zombiesDetected, Ref<Zombie049AI>(this));
}

}  // namespace kessfall
