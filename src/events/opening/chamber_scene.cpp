// The test while it goes to plan, and what becomes of a player who won't take part.
#include "events/opening/chamber_scene.h"

#include "events/kit/walking.h"
#include "events/opening/script.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

// Marks on the timers, which count down.
constexpr float kOrderMark = 3;
constexpr float kFirstSubjectMark = 2;
// With `tim` at 25 the refusals are announced 5, 15 and 25 seconds after the order.
constexpr float kRefusalMarks[] = {20, 10, 0};
/// From here on the guard no longer follows one warning with the next, and then has other things to look at.
constexpr float kGuardRelentsMark = 15;
constexpr float kGuardDistractedMark = 10;

constexpr float kExecutionDelay = 5;
constexpr int kSpokenWarnings = 2;
constexpr float kShotDamage = 5;

}  // namespace

KESSFALL_COMPONENT(ZRN173Event);

void ZRN173Event::Describe(Fields& fields) {
  fields.Required("ContDoor", ContDoor);
  fields.Required("new173dark2", new173dark2);
  fields.Required("loudspeaker", loudspeaker);
  fields.Required("face", face);
  fields.Required("classd1", classd1);
  fields.Required("classd2", classd2);
  fields.Required("diedclassd1", diedclassd1);
  fields.Required("diedclassd2", diedclassd2);
  fields.Required("classdway1", classdway1);
  fields.Required("classdway2", classdway2);
  fields.Required("way1", way1);
  fields.Required("way2", way2);
  fields.Required("way3", way3);
  fields.Required("guard3", guard3);
  fields.Optional("ttime", ttime);
  fields.Optional("tttrt", tttrt);
  fields.Optional("tim", tim);
  fields.Optional("tri", tri);
  fields.State("timerpolomki", timerpolomki);
  fields.State("entered", entered);
  fields.State("outsideChamber", outsideChamber);
  fields.State("playingWarning", playingWarning);
  fields.State("warning", warning);
}

void ZRN173Event::Validate() const {
  // The first subject uses front() to go in and back() to approach the statue. A single point
  // would serve as both, and a middle one would never be visited.
  if (classdway1.size() != 2) throw std::runtime_error("classdway1 has two points");
}

void ZRN173Event::Announce(std::string_view line) const {
  loudspeaker->Play(IntroClip(fmt::format("Scientist/Vevurido/{}", line)));
}

// With the default timers the order comes after 3 seconds. The first subject sets off 9 seconds
// after it and the second 11, while CountRefusal runs alongside.
Routine ZRN173Event::OrderIn() {
  co_await CountDown(ttime, kOrderMark);
  Announce("EnterChamber");
  refusal_ = StartRoutine(CountRefusal());
  co_await CountDown(ttime);
  co_await CountDown(tttrt, kFirstSubjectMark);
  StartRoutine(WalkAndStand(*classd1, classdway1.front()->Position()));
  co_await CountDown(tttrt);
  // Awaited, unlike the first subject's walk, so AwaitsPlayer stays false until the second has
  // reached his place.
  co_await WalkAndStand(*classd2, classdway2->Position());
  subjectsAreIn_ = true;
}

Routine ZRN173Event::CountRefusal() {
  int refusals = 0;
  for (const float mark : kRefusalMarks) {
    co_await CountDown(tim, mark);
    Announce(fmt::format("Refuse{}", ++refusals));
  }
  // Shuts the chamber before the guard is told to fire, which he does after a delay of 5 seconds.
  ContDoor->Force(false);
  Shoot(kExecutionDelay);
}

void ZRN173Event::Enter() {
  entered = true;
  // Without this the count would go on and have an obedient player shot.
  StopRoutine(refusal_);
  ContDoor->Force(false);
  Announce("Approach173");
  StartRoutine(Malfunction());
}

void ZRN173Event::OnPlayerEnter() {
  outsideChamber = true;
  // Coming back into the hall matters once the player has been in the chamber. `playingWarning`
  // keeps a second routine from talking over the first.
  if (entered && !playingWarning && timerpolomki > kGuardDistractedMark) StartRoutine(Warn());
}

Routine ZRN173Event::Warn() {
  do {
    // `warning` outlasts the routine, so a player who goes in and comes out again doesn't start
    // afresh: after Alert1 and Alert2 it is 3, and the next Warn fires at once.
    if (warning > kSpokenWarnings) {
      Shoot(0);
      co_return;
    }
    const Asset<AudioClip> line = IntroClip(fmt::format("Guard/Balcony/Alert{}", warning++));
    guard3->Say(line);
    guard3->Pose("aim");
    playingWarning = true;
    co_await Seconds(LengthOf(line));
    playingWarning = false;
  } while (outsideChamber && timerpolomki > kGuardRelentsMark);
}

void ZRN173Event::Shoot(float delay) const {
  guard3->OpenFire(PlayerObject(), delay, [] { Health::instance->ChangeHealth(kShotDamage, ""); });
}

}  // namespace kessfall
