/*
 * Plays the announcement, works the cell door and gasses a player who stays inside. TriggerAmbient
 * runs once and then sets the two guards talking. IntroDoor opens on its own timer and shuts when
 * Close is called, either by TriggerBehindDoor as the player steps out or by the first guard just
 * before he switches IntroSmoke on.
 */
#include "events/opening/cell.h"

#include "events/opening/escort.h"
#include "events/opening/script.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

/// The guard speaks this long before the door opens.
constexpr float kNoticeSeconds = 11;
constexpr int kDoorSounds = 3;
constexpr float kGasDamage = 0.1f;  // in a frame, so that it kills in a thousand of them
constexpr float kCoughSeconds = 3.5f;

}  // namespace

KESSFALL_COMPONENT(TriggerAmbient);
KESSFALL_COMPONENT(IntroDoor);
KESSFALL_COMPONENT(TriggerBehindDoor);
KESSFALL_COMPONENT(IntroSmoke);

void TriggerAmbient::Describe(Fields& fields) {
  fields.Required("guard", guard);
  fields.Optional("timer", timer);
  fields.State("played", played);
}

void TriggerAmbient::OnPlayerEnter() {
  // `played` is set before the routine starts, so leaving and coming back during the announcement
  // can't start a second one.
  if (!std::exchange(played, true)) StartRoutine(Announce());
}

Routine TriggerAmbient::Announce() {
  const Ref<AudioSource> loudspeaker = GetComponent<AudioSource>();
  loudspeaker->Play(IntroClip("PA/on"));
  co_await CountDown(timer);
  loudspeaker->Play(IntroClip("PA/scripted/scripted1"));
  co_await Seconds(LengthOf(loudspeaker->Clip()));
  loudspeaker->Play(IntroClip("PA/off"));
  guard->Comm();
  // The loudspeaker goes with its owner, so the delay lets "PA/off", by now the current clip, play
  // to its end.
  Destroy(Owner(), LengthOf(loudspeaker->Clip()));
}

void IntroDoor::Describe(Fields& fields) {
  fields.Optional("Timer", Timer);
  fields.Required("speed", speed);
  fields.Required("target", target);
  fields.Required("target2", target2);
  fields.Required("collider", collider);
  fields.Required("guard1", guard1);
  fields.State("needtoopen", needtoopen);
  fields.State("needtoclose", needtoclose);
}

Routine IntroDoor::OpenOnTime() {
  // With Timer at 35 this waits 24 seconds, and the second CountDown takes the remaining 11.
  co_await CountDown(Timer, kNoticeSeconds);
  GetComponent<AudioSource>()->PlayOneShot(IntroClip("Guard/Ruzada/BeforeDoorOpen"));
  co_await CountDown(Timer);
  needtoopen = true;
  PlayAny("SFX/Door/DoorOpen{0}.ogg");
  guard1->ExitFromCell();
}

void IntroDoor::Close() {
  // The guard and the trigger outside may both call this. The first call shuts the door, and later
  // ones do nothing.
  if (std::exchange(needtoclose, true)) return;
  needtoopen = false;
  collider->SetActive(true);
  PlayAny("SFX/Door/DoorClose{0}.ogg");
}

void IntroDoor::Update() {
  // `needtoopen` is false before the opening as well as after Close, so the leaf rests at
  // `target2` both times.
  const Vec3 goal = (needtoopen ? target : target2)->Position();
  if (Position() != goal) Owner().SetPosition(MoveTowards(Position(), goal, speed * Time::Delta()));
}

void IntroDoor::PlayAny(std::string_view pattern) const {
  GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip(pattern, Random::Range(1, kDoorSounds + 1)));
}

void TriggerBehindDoor::Describe(Fields& fields) {
  fields.Required("Door", Door);
  fields.Required("guard1", guard1);
}

void TriggerBehindDoor::OnPlayerEnter() {
  Door->Close();
  // Ends the guard's WaitForPlayer, so that he goes on to the escort instead of the gas.
  guard1->needtoexit = false;
}

void IntroSmoke::Start() { InvokeRepeating(&IntroSmoke::Cough, kCoughSeconds, kCoughSeconds); }

void IntroSmoke::Cough() {
  if (!Health::instance->IsDead()) PlayAnyAtPlayer("SFX/Character/D9341/Cough{0}.ogg", 1, 3);
}

void IntroSmoke::Update() {
  Health& health = *Health::instance;
  if (!health.IsDead() && !health.godmode) health.ChangeHealthWithoutBlood(kGasDamage, "");
}

}  // namespace kessfall
