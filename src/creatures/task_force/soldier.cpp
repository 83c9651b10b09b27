/*
 * Sets a soldier up and, on each frame, turns and animates him to match state that his timed
 * methods change. Awake fetches the parts of his own body; Start gets the sounds, squad, player
 * and statue through Settings, and then sets five repeating timers going. Those timers do the
 * deciding: they write `playerDetected`, `currentZombie` and `rotatingTimes`, which Update and
 * Animate read without changing them.
 */
#include "creatures/task_force/soldier.h"

#include "creatures/senses.h"
#include "creatures/statue/statue.h"
#include "creatures/zombie.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kFirstTick = 1;
constexpr float kPatrolPeriod = 2;
constexpr float kSightPeriod = 0.5f;
constexpr float kDoorPeriod = 4;
constexpr float kForgetPeriod = 10;
constexpr float kStuckPeriod = 30;
constexpr int kRankLimit = 999'999'999;

constexpr float kAimingTurnRate = 3;
constexpr float kLookingTurnRate = 5;

constexpr float kSlowestWalk = 0.3f;
constexpr float kFastestWalk = 4.5f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kFootstepVolume = 0.6f;

}  // namespace

KESSFALL_COMPONENT(NTFAI_improved);

void NTFAI_improved::Describe(Fields& fields) {
  fields.Required("shootSource", shootSource);
  fields.Required("voiceSource", voiceSource);
  fields.Required("flash", flash);
  fields.Action("Step", this, &NTFAI_improved::Step);

  fields.State("number", number);
  fields.State("waypoint", waypoint);
  fields.State("rotatingTimes", rotatingTimes);
  fields.State("playerDetected", playerDetected);
  fields.State("shooting", shooting);
  fields.State("zrn173Detected", zrn173Detected);
  fields.State("zrn173OnMe", zrn173OnMe);
  fields.State("zrn173Captured", zrn173Captured);
  fields.State("times", times);
  fields.State("needTimes", needTimes);
  fields.State("currentZombie", currentZombie);
  fields.State("zombTimes", zombTimes);
}

// A scene may make him fire before he has started.
void NTFAI_improved::Awake() {
  agent = GetComponent<NavAgent>();
  anim = GetComponentInChildren<Animator>();
  cam = GetComponentInChildren<Camera>();
}

void NTFAI_improved::Settings() {
  shootClip = SoundContainer::GetClip("SFX/General/Gunshot.ogg");
  Blink = SoundContainer::GetClip("SFX/Character/MTF/173/BLINKING.ogg");
  ZRN173DetectedClip = SoundContainer::GetClips("SFX/Character/MTF/173/Spotted{0}.ogg", 1, 3);
  ZRN173CapturedClip = SoundContainer::GetClips("SFX/Character/MTF/173/Box{0}.ogg", 1, 3);
  targetTerminated = SoundContainer::GetClips("SFX/Character/MTF/TargetTerminated{0}.ogg", 1, 4);
  footsteps_ = SoundContainer::GetClips("SFX/Character/MTF/Step{0}.ogg", 1, 3);

  ntf = FindComponents<NTFAI_improved>();
  // The rank that CloseBox compares when several soldiers have seen the statue. The range is so
  // wide that two equal draws in a squad are very unlikely.
  myRandom = Random::Range(1, kRankLimit);
  player = FindPlayer();
  zrn173 = FindComponent<ZRN173AI>();
}

void NTFAI_improved::Start() {
  Settings();
  // A save holds that he was going for the statue, but not his goal.
  if (std::exchange(zrn173Detected, false) && zrn173) GoToZRN173();

  InvokeRepeating(&NTFAI_improved::NTFUpdate, kFirstTick, kPatrolPeriod);
  InvokeRepeating(&NTFAI_improved::PlayerDetect, kFirstTick, kSightPeriod);
  InvokeRepeating(&NTFAI_improved::DoorUpdate, kFirstTick, kDoorPeriod);
  InvokeRepeating(&NTFAI_improved::PlayerFix, kForgetPeriod, kForgetPeriod);
  InvokeRepeating(&NTFAI_improved::antiStuck, kStuckPeriod, kStuckPeriod);
}

void NTFAI_improved::Update() {
  if (currentZombie) {
    TurnTowards(Owner(), currentZombie->Position() - Position(), kAimingTurnRate);
  } else if (playerDetected && player) {
    TurnTowards(Owner(), player->Position() - Position(), kAimingTurnRate);
  } else if (rotatingTimes > 0 && agent->isStopped) {
    // Patrol can set rotatingTimes while he still walks; LookAround stops him and draws toLook on
    // a later tick, hence the test for standing still.
    TurnTowards(Owner(), toLook, kLookingTurnRate);
  }
  Animate();
}

// The gait follows what the agent really does, so that he doesn't march on the spot at a door or a tesla gate.
void NTFAI_improved::Animate() {
  const float pace = glm::length(agent->Velocity());
  if (pace > kSlowestWalk) {
    // At the patrol speed of 3.5 he walks, and in flight at 7 he runs, as the line between the two
    // is 4.5.
    KeepStep(*anim, pace > kFastestWalk ? "run" : "walk", pace, kFadeSeconds);
    return;
  }
  const bool aims = currentZombie || playerDetected || zrn173Detected;
  // An active flash wins over the other signs, so he is shown firing from the first shot until
  // CeaseFire or PlayerFix puts it out.
  const std::string_view stance = flash->IsActive() ? "shoot" : aims ? "aim" : "idle";
  if (!anim->IsPlaying(stance)) anim->CrossFade(stance, kFadeSeconds);
}

void NTFAI_improved::Step() {
  // The list is empty until Settings has run, and a step before that stays silent.
  if (!footsteps_.empty()) shootSource->PlayOneShot(Random::Cosmetic().Pick(footsteps_), kFootstepVolume);
}

Vec3 NTFAI_improved::Eye() const { return cam->Position(); }

}  // namespace kessfall
