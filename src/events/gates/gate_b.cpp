/*
 * Plays the battle at the airfield as a chain of timed routines, from the alarm to an ending.
 * StartEvent hands over to alphaWarheadsPrepare, which branches on AWEnabled: either the
 * detonation, or a failure that sets `failed` and so lets Update walk the two soldiers up. Update
 * also cross-fades the music. The detonation, the shooting and the statue's strike all finish in
 * wait, which sets `played` and, after a pause, calls EndGame.
 */
#include "events/gates/gate_b.h"

#include "creatures/senses.h"
#include "devices/door.h"
#include "events/gates/helicopter.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/player.h"
#include "player/posture.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

// In volume per second: from a volume of 1, the first track is silent after two seconds.
constexpr float kCrossFadeRate = 0.5f;
constexpr float kSoldierSpeed = 2;
constexpr float kPlaceReach = 1;
constexpr float kLastSeconds = 4;

constexpr float kSnapBlackSeconds = 0.2f;
constexpr int kNeckSnaps = 3;
constexpr float kStatueReach = 0.9f;

}  // namespace

KESSFALL_COMPONENT(EXIT1);

void EXIT1::Describe(Fields& fields) {
  fields.Required("alarm", alarm);
  fields.Required("music1", music1);
  fields.Required("music2", music2);
  fields.Required("AW", AW);
  fields.Required("AWFailed", AWFailed);
  fields.Required("Explode", Explode);
  fields.Required("siren", siren);
  fields.Required("shoot", shoot);
  fields.Required("apache1", apache1);
  fields.Required("apache2", apache2);
  fields.Required("apache3", apache3);
  fields.Required("MTF1", MTF1);
  fields.Required("MTF2", MTF2);
  fields.Required("MTFpoint1", MTFpoint1);
  fields.Required("MTFpoint2", MTFpoint2);
  fields.Required("flashes", flashes);
  fields.Required("MTFDoor", MTFDoor);
  fields.Required("fireball", fireball);
  fields.Required("canvas", canvas);
  fields.Required("zrn173Ending", zrn173Ending);
  fields.State("AWEnabled", AWEnabled);
  fields.State("ZRN173Contained", ZRN173Contained);
  fields.State("failed", failed);
  fields.State("played", played);
}

void EXIT1::Start() { StartRoutine(StartEvent()); }

// The shakes go with the blows in the battle's clip.
Routine EXIT1::StartEvent() {
  // The waits add up, so changing one shifts all that follows: the two helicopters appear at 12
  // seconds, apache2 starts to fall at 25.5, and its smoke and the warhead routine come at 29.5.
  alarm->Play();
  music2->Play();
  co_await Seconds(0.1f);
  ShakeView(0.5f, 0.3f);
  co_await Seconds(2.4f);
  ShakeView(0.5f, 0.2f);
  co_await Seconds(9.5f);
  apache2->Owner().SetActive(true);
  apache3->Owner().SetActive(true);
  co_await Seconds(4.5f);
  ShakeView(3, 2.5f);
  co_await Seconds(9);
  apache2->Crash();
  ShakeView(2, 1.5f);
  co_await Seconds(1.3f);
  ShakeView(2.5f, 2);
  co_await Seconds(2.7f);
  apache2->smoke->SetActive(true);
  ShakeView(4, 2);
  StartRoutine(alphaWarheadsPrepare());
}

Routine EXIT1::alphaWarheadsPrepare() {
  AW->Play();
  co_await Seconds(4);
  apache1->Return();
  apache3->Return();
  co_await Seconds(8);
  siren->Play();
  // Read about 41.5 seconds into the event. The fireball then comes at about 86.5 seconds, or the
  // soldiers at about 71.5.
  StartRoutine(AWEnabled ? alphaWarheadsEnabled() : alphaWarheadsDisabled());
}

Routine EXIT1::alphaWarheadsEnabled() {
  co_await Seconds(45);
  siren->Stop();
  Explode->Play();
  fireball->SetActive(true);
  canvas->SetActive(true);
  StartRoutine(wait(Ending::kDetonation));
}

Routine EXIT1::alphaWarheadsDisabled() {
  co_await Seconds(30);
  siren->Stop();
  AWFailed->Play();
  failed = true;
  for (const Ref<GameObject>& soldier : {MTF1, MTF2}) {
    soldier->SetActive(true);
    KeepStep(*soldier->GetComponent<Animator>(), "walk", kSoldierSpeed);
  }
}

Routine EXIT1::wait(Ending end) {
  // Set ahead of the pause, because OnPlayerEnter and AdvanceSoldiers test it and would otherwise
  // begin another ending during these four seconds.
  played = true;
  HideTouchControls();
  co_await Seconds(kLastSeconds);
  EndGame(end, *canvas);
}

void EXIT1::Update() {
  if (failed) AdvanceSoldiers();
  if (music1->volume <= 0) return;
  // Capped at what is left, so music1 lands exactly on zero and music2 gains just what music1
  // loses. With 0.004 left and a frame of 0.02 seconds, the step is 0.004 and not 0.01.
  const float step = std::min(music1->volume, kCrossFadeRate * Time::Delta());
  music1->volume -= step;
  music2->volume += step;
}

bool EXIT1::Approach(GameObject& soldier, const GameObject& place) {
  // Runs on after he has arrived too, so he closes the last unit to `place` while he keeps turning
  // to the player.
  soldier.SetPosition(MoveTowards(soldier.Position(), place.Position(), kSoldierSpeed * Time::Delta()));
  if (Distance(soldier.Position(), place.Position()) > kPlaceReach) return false;
  soldier.FaceHorizontally(PlayerObject().Position());
  TakeStance(soldier, "aim");
  return true;
}

void EXIT1::AdvanceSoldiers() {
  // Both calls are made before either result is tested; joined by && they would leave the second
  // soldier standing until the first had arrived.
  const bool firstIsThere = Approach(*MTF1, *MTFpoint1);
  const bool secondIsThere = Approach(*MTF2, *MTFpoint2);
  if (firstIsThere) MTFDoor->Force(true);
  if (played || !firstIsThere || !secondIsThere) return;
  shoot->Play();
  for (const Ref<GameObject>& flash : flashes) flash->SetActive(true);
  canvas->SetActive(true);
  StartRoutine(wait(Ending::kShot));
}

void EXIT1::OnPlayerEnter() {
  if (played || !zrn173Ending->IsActive()) return;
  FindComponent<Blink>()->EnableBlackScreenForTime(kSnapBlackSeconds);
  // When the eyes open again, it is standing over them.
  const GameObject& player = PlayerObject();
  // Only x and z are taken from this point. The statue keeps its own height.
  const Vec3 ahead = player.Position() + player.Forward() * kStatueReach;
  zrn173Ending->SetPosition({ahead.x, zrn173Ending->Position().y, ahead.z});
  zrn173Ending->FaceHorizontally(player.Position());
  // The upper bound is excluded, so this gives 1, 2 or 3.
  const int snap = Random::Range(1, kNeckSnaps + 1);
  zrn173Ending->GetComponent<AudioSource>()->Play(SoundContainer::GetClip("SFX/ZRN/173/NeckSnap{0}.ogg", snap));
  SetPlayerMobile(false);
  AnimTest::instance->DeathOnBack();
  StartRoutine(wait(Ending::kStatue));
}

}  // namespace kessfall
