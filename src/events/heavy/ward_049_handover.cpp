// What becomes of a player whom 049 catches in the ward: a squad comes for them.
#include "creatures/task_force/soldier.h"
#include "creatures/zombie.h"
#include "events/heavy/ward_049.h"
#include "facility/level_hub.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/forced_look.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Waited twice: once before the screen goes black, and once under it.
constexpr float kCaptureSeconds = 2;
constexpr float kHandedOverBloodloss = 90;
// Has to outlast kCaptureSeconds. The player is moved 2 seconds into the darkness, which leaves 1
// second to hide it.
constexpr float kBlackScreenSeconds = 3;
constexpr float kStandingSeconds = 5;
constexpr float kFiringSeconds = 2;
/// After which a player whom the squad hasn't hit is dead all the same.
constexpr float kLongestVolley = 15;
const Vec3 kStandingHeight{0, 1.5f, 0};
constexpr float kPushPerFrame = 0.55f;

}  // namespace

void room049::plyDeath() { StartRoutine(HandOver()); }

Routine room049::HandOver() {
  co_await Seconds(kCaptureSeconds);
  for (const Ref<Zombie049AI>& zombie : FindComponents<Zombie049AI>()) zombie->Owner().SetActive(false);
  mtfDeath->SetActive(true);
  // Keeps the full length of the way, so the push in Update grows with the distance: 4 units give
  // 4 * 0.55 = 2.2 a frame. Until this line `dir` is zero and pushes nobody.
  dir = toMovePly->Position() - plySpawn->Position();
  Health& health = *Health::instance;
  health.Bloodloss = kHandedOverBloodloss;
  health.Injuries = 0;
  // Nothing may keep the squad from ending it.
  health.godmode = false;
  Health::notarget = false;
  FindComponent<Blink>()->EnableBlackScreenForTime(kBlackScreenSeconds);
  RoomTemplates::instance->input->SetActive(false);
  // Stays off for the rest of the routine, which ends in the player's death.
  AllowSaving(false);
  co_await Seconds(kCaptureSeconds);

  AnimTest& posture = *AnimTest::instance;
  posture.death = false;
  posture.Return();
  posture.fakeWalk = true;
  SetPlayerMobile(false);
  PlayerObject().SetPosition(plySpawn->Position() + kStandingHeight);
  LookAtSomePoint& look = *PlayerObject().GetComponentInChildren<LookAtSomePoint>(Inactive::kInclude);
  look.toLook = toMovePly;
  // The same height as the player was raised by, so that the view is level if both points lie on
  // one floor.
  look.offset = kStandingHeight;
  look.SetEnabled(true);
  AudioSource& voice = *toMovePly->GetComponent<AudioSource>();
  voice.PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/049/Player0492_1.ogg"));
  co_await Seconds(kStandingSeconds);

  for (const Ref<NTFAI_improved>& soldier : mtfDeath->GetComponentsInChildren<NTFAI_improved>(Inactive::kInclude)) {
    // Target and flags are set before the soldier is enabled and shoot() starts, so that both find
    // them ready.
    soldier->player = &PlayerObject();
    soldier->playerDetected = soldier->shooting = true;
    soldier->SetEnabled(true);
    StartRoutine(soldier->shoot());
  }
  co_await Seconds(kFiringSeconds);
  voice.PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/049/Player0492_2.ogg"));

  // Waits the remaining 13 seconds, so that the volley lasts 15 in all.
  co_await Seconds(kLongestVolley - kFiringSeconds);
  // Damage far beyond any health, for a player who is still alive; one who was shot keeps that
  // death.
  if (!health.IsDead()) health.ChangeHealth(1e10f, Localized("game.ntf.death1"));
}

void room049::Update() {
  if (!movePlayerToMTF) return;
  // Stops the push from the next frame on; this frame's move still happens.
  if (Health::instance->IsDead()) movePlayerToMTF = false;
  PlayerBody().Move(dir * kPushPerFrame);
  Health::instance->godmode = false;
  Health::notarget = false;
}

}  // namespace kessfall
