/*
 * Moves from calm to panic to running, with angeredBool and runBool holding the stage. A
 * half-second tick acts on it: calm, it wanders and checks whether its face is seen; in panic it
 * waits; running, it charges. Panic schedules Run, and Calm is the way back from either stage.
 * Update only picks the clips. ChangeState can put it into a later stage directly, which Start
 * then leaves untouched.
 */
#include "creatures/zrn096.h"

#include <algorithm>
#include <array>

#include "creatures/senses.h"
#include "creatures/stride.h"
#include "creatures/task_force/soldier.h"
#include "devices/door.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kNoticeDistance = 15;
constexpr float kPanicSeconds = 29;
constexpr float kPanicFadeSeconds = 3;
constexpr float kFadeSeconds = 1;
constexpr float kQuickFadeSeconds = 0.3f;

constexpr float kShuffleSpeed = 0.5f;
constexpr int kWanderDraws = 30;
constexpr int kWalkDraws = 10;  // the lowest ones
constexpr int kSlipAwayDraw = 28;
constexpr int kWanderRange = 5;
constexpr float kForgottenDistance = 100;
constexpr std::array<std::string_view, 7> kHaunts{"tunnel2", "room2pipes",  "room2pit", "room3tunnel",
                                                  "tunnel",  "room4tunnel", "room3z2"};

constexpr float kRunSpeed = 12;
constexpr float kRunAcceleration = 100;
constexpr float kRunTurnSpeed = 1000;
constexpr float kReach = 4;

}  // namespace

KESSFALL_COMPONENT(ZRN096AI);

void ZRN096AI::Describe(Fields& fields) {
  fields.Required("agent", agent);
  fields.Required("animation", animation);
  fields.Required("rayCastObject", rayCastObject);
  fields.Required("main", main);
  fields.Required("chaseSource", chaseSource);
  fields.Required("footSteps", footSteps);
  fields.Required("music", music);
  fields.Required("angered", angered);
  fields.Required("scream", scream);
  fields.Optional("sitting", sitting);
  fields.State("angeredBool", angeredBool);
  fields.State("runBool", runBool);
  fields.Action("Step", this, &ZRN096AI::Step);
}

void ZRN096AI::Start() {
  // A stage that was restored before Start must survive, because Calm would clear both flags and
  // cancel the pending Run.
  if (!angeredBool && !runBool) Calm();
  InvokeRepeating(&ZRN096AI::miniUpdate, kTickSeconds, kTickSeconds);
}

void ZRN096AI::Calm() {
  angeredBool = runBool = false;
  // Without this, a panic that was called off would still turn into a run when its time was up.
  CancelInvoke(&ZRN096AI::Run);
  chaseSource->Stop();
  main->Play(music);
  agent->speed = kShuffleSpeed;
  agent->ResetPath();
  // A sitting one takes its pose at once, with no fade through another clip.
  animation->CrossFade(sitting ? "sit" : "idle", sitting ? 0 : kFadeSeconds);
}

void ZRN096AI::ChangeState(bool ang, bool rn) {
  if (rn) {
    // Run doesn't set this flag itself. The tick and Update test runBool first, so it runs
    // whichever value is passed.
    angeredBool = ang;
    Run();
  } else if (ang) {
    // Cleared beforehand so that Panic fades straight to its clip and doesn't play the standing up
    // again.
    sitting = false;
    Panic();
  }
}

void ZRN096AI::Update() {
  if (runBool) {
    if (!animation->IsPlaying("jump")) WalkOrStand(*animation, *agent, "run", "panic", kQuickFadeSeconds);
  } else if (!angeredBool && !sitting) {
    WalkOrStand(*animation, *agent, "walk", "idle", kFadeSeconds);
  }
}

void ZRN096AI::miniUpdate() {
  if (!IsRunning() || !FindPlayer()) return;
  if (runBool) {
    Charge();
    return;
  }
  if (angeredBool) return;
  if (DistanceToPlayer(Position()) < kNoticeDistance) {
    // Starts the music only if another clip is set, as it would otherwise begin anew on each tick
    // near the player.
    if (main->Clip() != music) main->Play(music);
    GrantAchievement("096");
    // A player whom nothing hunts can't set it off, but it shuffles about as ever.
    if (!Health::notarget && IsFaceSeen()) {
      Panic();
      return;
    }
  }
  if (!sitting) Wander();
}

bool ZRN096AI::IsFaceSeen() const {
  // Unlike other creatures' sight, this ray is stopped by its own body.
  const Vec3 face = rayCastObject->Position();
  const auto hit = Physics::Raycast(face, PlayerObject().Position() - face);
  // Both tests are needed: the ray shows that nothing stands between face and player, the camera
  // that the player is looking that way. A ray that hits nothing counts as unseen.
  return hit && hit->HasTag(tags::kPlayer) && Camera::Main()->Sees(rayCastObject->WorldBounds());
}

void ZRN096AI::Wander() {
  // Ten draws in 30 start a walk, and draw 28 comes up about once in 15 seconds. The other 19
  // change nothing, so a walk already begun goes on.
  const int draw = Random::Range(0, kWanderDraws);
  if (draw < kWalkDraws) {
    const int east = Random::Range(-kWanderRange, kWanderRange);
    const int north = Random::Range(-kWanderRange, kWanderRange);
    agent->speed = kShuffleSpeed;
    agent->SetDestination(Position() + Vec3(east, 0, north));
  } else if (draw == kSlipAwayDraw) {
    if (DistanceToPlayer(Position()) > kForgottenDistance) SlipAway();
    // Stops it even if it didn't slip away; the next walking draw sets the speed again.
    agent->speed = 0;
  }
}

void ZRN096AI::SlipAway() {
  auto rooms = FindComponents<Rooms>(Inactive::kInclude);
  std::erase_if(rooms,
                [](const Ref<Rooms>& room) { return std::ranges::find(kHaunts, room->roomName) == kHaunts.end(); });
  // In a level with none of these rooms it stays where it is.
  if (!rooms.empty()) agent->Warp(Random::Pick(rooms)->Position());
}

void ZRN096AI::Panic() {
  angeredBool = true;
  PlayAtPlayer("SFX/ZRN/096/Triggered.ogg");
  main->Play(angered);
  // Reads and clears the flag in one step. One that sat must get up before the panic clip, so that
  // clip is queued behind the other.
  if (std::exchange(sitting, false)) {
    animation->Play("standup");
    animation->Queue("panic", kQuickFadeSeconds);
  } else {
    animation->CrossFade("panic", kPanicFadeSeconds);
  }
  // Keeps it on the spot through the 29 seconds of panic. Charge sets the running speed on the
  // first tick after Run.
  agent->speed = 0;
  Invoke(&ZRN096AI::Run, kPanicSeconds);
}

void ZRN096AI::Run() {
  runBool = true;
  sitting = false;
  main->Play(scream);
  chaseSource->Play();
}

void ZRN096AI::Charge() {
  agent->speed = kRunSpeed;
  agent->acceleration = kRunAcceleration;
  agent->angularSpeed = kRunTurnSpeed;
  // Set anew on each tick, so it follows the player with a lag of half a second at most.
  agent->SetDestination(PlayerObject().Position());
  for (const Ref<DoorScript>& door : DoorsNear(Position(), kReach)) {
    // The key level isn't looked at here, unlike in ZRN066, which passes over doors that need a
    // card.
    if (!door->opened && !door->elev) door->UseDoor(true, false);
  }

  // The test for a dead player keeps the jump and the killing from repeating on later ticks.
  if (DistanceToPlayer(Position()) >= kReach || Health::instance->IsDead()) return;
  animation->CrossFade("jump", kQuickFadeSeconds);
  PlayAtPlayer("SFX/Character/D9341/Damage5.ogg");
  KillPlayer("game.zrn096.death");
}

void ZRN096AI::Step() {
  footSteps->PlayOneShot(SoundContainer::GetClip("SFX/ZRN/096/Step{0}.ogg", Random::Cosmetic().Range(1, 4)));
}

void ZRN096AI::OnTriggerEnter(Collider& other) {
  if (const auto soldier = other.GetComponent<NTFAI_improved>()) {
    const auto warning = SoundContainer::GetClip("SFX/Character/MTF/096/Spotted{0}.ogg", Random::Range(1, 3));
    soldier->voiceSource->PlayOneShot(warning);
  }
}

}  // namespace kessfall
