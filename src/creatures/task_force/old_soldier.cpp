/*
 * Drives a soldier by two clocks: timers set in StartInv handle his walking and the doors, while
 * Update tows the statue and keeps watch on each frame. The walk hangs on `current` and
 * `checking`: Check chooses a goal, WT renews the route and notes the arrival, and Restart throws
 * both away. Soldiers write straight into each other's goals and flags through `ntf`, which stays
 * empty until StartInv has run. Seeing the statue leads through RaiseAlarm to the ZRNDT routine,
 * and seeing the player to the shoot routine.
 */
#include "creatures/task_force/old_soldier.h"

#include <algorithm>

#include "creatures/senses.h"
#include "devices/door.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kBriefingSeconds = 5;
constexpr float kFirstTick = 1;
constexpr float kRestartPeriod = 10;
constexpr float kWalkPeriod = 1;
constexpr float kDoorPeriod = 5;
constexpr float kDoorReach = 16;
constexpr float kArrivalDistance = 0.5f;
constexpr float kCallingDistance = 5;
constexpr int kJoiningOdds = 10;
// The whole-number draw leaves out its upper end, so it gives 0 to 9, and 6, 7, 8 and 9 join: four
// chances in ten.
constexpr int kLeastJoiningDraw = 6;
constexpr float kPointRestSeconds = 30;

constexpr std::string_view kBoxedName = "ZRN173_Captured";
constexpr float kStatueWaistHeight = 1.5f;
constexpr float kShortestPause = 1;
constexpr float kLongestPause = 5;
constexpr int kBoxingOdds = 15;
// One value out of 0 to 14, so each try has one chance in fifteen; with pauses averaging three
// seconds, boxing takes about 45 seconds on average.
constexpr int kBoxingDraw = 5;
constexpr float kTowLength = 2;
constexpr float kTowHeight = 1.5f;
constexpr float kTowSpeed = 3;

constexpr float kPlayerRange = 15;
constexpr float kShotPeriod = 0.1f;

}  // namespace

KESSFALL_COMPONENT(NTFAI);
KESSFALL_COMPONENT(TimeDisabler);

void NTFAI::Describe(Fields& fields) {
  fields.Required("shootSource", shootSource);
  fields.Required("voiceSource", voiceSource);
  fields.Optional("ZRN173DetectedClip", ZRN173DetectedClip);
  fields.Optional("ZRN173CapturedClip", ZRN173CapturedClip);
  fields.Optional("Blink", Blink);

  fields.State("current", current);
  fields.State("ZRN173Detected", ZRN173Detected);
  fields.State("ZRN173OnMe", ZRN173OnMe);
  fields.State("ZRN173Captured", ZRN173Captured);
  fields.State("PlayerDetected", PlayerDetected);
}

void NTFAI::Start() {
  agent = GetComponent<NavAgent>();
  cam = GetComponentInChildren<Camera>();
  Invoke(&NTFAI::StartInv, kBriefingSeconds);
}

void NTFAI::StartInv() {
  ntf = FindComponents<NTFAI>();
  InvokeRepeating(&NTFAI::Restart, kFirstTick, kRestartPeriod);
  InvokeRepeating(&NTFAI::WT, kFirstTick, kWalkPeriod);
  InvokeRepeating(&NTFAI::CheckDoors, kFirstTick, kDoorPeriod);
  Invoke(&NTFAI::Check, kBriefingSeconds);
}

void NTFAI::CheckDoors() {
  for (const Ref<DoorScript>& door : DoorsNear(Position(), kDoorReach)) door->OpenNTF();
}

// Having no goal counts as endlessly far, so that a soldier without one is never taken to have
// arrived.
float NTFAI::DistanceToGoal() const { return current ? Distance(current->Position(), Position()) : kInfinity; }

void NTFAI::Restart() {
  current = nullptr;
  checking = false;
  Check();
}

void NTFAI::Check() {
  if (checking) return;
  // The point he stands on must lose its tag before the search below, or it would be chosen again
  // as the nearest and he would not move on.
  if (DistanceToGoal() <= kArrivalDistance && current->HasTag(tags::kStatuePoint))
    current->GetOrAddComponent<TimeDisabler>()->StartTimer();

  const std::vector<Ref<GameObject>> waypoints = FindAllWithTag(tags::kStatuePoint);
  const auto distance = [&](const Ref<GameObject>& point) { return Distance(point->Position(), Position()); };
  current = waypoints.empty() ? nullptr : std::ranges::min(waypoints, {}, distance);
  if (!current) return;

  for (const Ref<NTFAI>& soldier : ntf) {
    const bool isNear = soldier && Distance(soldier->Position(), Position()) <= kCallingDistance;
    if (isNear && Random::Range(0, kJoiningOdds) >= kLeastJoiningDraw) soldier->GoTogether(current);
  }
  // A point already within half a unit leaves `checking` false; the next WT tick then retires it
  // and picks another.
  checking = DistanceToGoal() > kArrivalDistance;
  if (checking) GoTogether(current);
}

void NTFAI::WT() {
  if (DistanceToGoal() > kArrivalDistance) {
    if (current) GoTogether(current);
    return;
  }
  checking = false;
  Check();
}

void NTFAI::GoTogether(Ref<GameObject> sec) {
  current = sec;
  // The agent is given a position, not the object, so a goal that moves, such as the statue, is
  // followed by WT calling this each second.
  agent->SetDestination(current->Position());
}

void NTFAI::Update() {
  if (!ZRN173) ZRN173 = FindWithTag(tags::kStatue);
  if (ZRN173 && ZRN173OnMe) TowStatue();

  // Boxing renames the statue, so a boxed one no longer counts as seen. While a free one is in
  // clear view, he doesn't look for the player at all.
  const bool seesStatue =
      ZRN173 && ZRN173->Name() != kBoxedName &&
      LookFor(Owner(), cam->Position(), ZRN173->Position() + kUp * kStatueWaistHeight, tags::kStatue) == Sight::kClear;
  if (!seesStatue) {
    WatchForPlayer();
    return;
  }
  ZRN173Detected = true;
  if (!PlayerDetected && !moveto173 && !ZRN173Captured) RaiseAlarm();
}

void NTFAI::TowStatue() const {
  if (Distance(ZRN173->Position(), Position()) <= kTowLength) return;
  ZRN173->SetPosition(MoveTowards(ZRN173->Position(), Position() + kUp * kTowHeight, kTowSpeed * Time::Delta()));
  ZRN173->FaceHorizontally(Position());
}

void NTFAI::RaiseAlarm() {
  voiceSource->Play(ZRN173DetectedClip);
  // Setting moveto173 on the whole squad keeps the others from raising the alarm as well, so that
  // one ZRNDT routine does the boxing.
  for (const Ref<NTFAI>& soldier : ntf) {
    if (!soldier) continue;
    soldier->moveto173 = true;
    soldier->GoTogether(ZRN173);
  }
  // Before his briefing is over he has no squad.
  moveto173 = true;
  GoTogether(ZRN173);
  StartRoutine(ZRNDT());
}

Routine NTFAI::ZRNDT() {
  while (true) {
    co_await Seconds(Random::Range(kShortestPause, kLongestPause));
    if (ZRN173Captured) co_return;
    if (Random::Range(0, kBoxingOdds) == kBoxingDraw) break;
    voiceSource->Play(Blink);
  }
  voiceSource->Play(ZRN173CapturedClip);
  ZRN173OnMe = true;
  ZRN173Detected = false;
  ZRN173->SetName(std::string(kBoxedName));
  // Searched for again rather than taken from `ntf`, which is empty if the alarm came before
  // StartInv. He is among those found, and gets his own flags and new goal here too.
  for (const Ref<NTFAI>& soldier : FindComponents<NTFAI>()) {
    soldier->ZRN173Captured = true;
    soldier->moveto173 = false;
    soldier->Restart();
  }
}

void NTFAI::WatchForPlayer() {
  const Sight sight = LookForPlayer(Owner(), cam->Position());
  if (sight == Sight::kBlocked) {
    agent->isStopped = false;
    cam->SetEnabled(false);
    // Only on losing the player: a fresh goal in every frame would never be reached and put out of use.
    if (std::exchange(PlayerDetected, false)) Restart();
    return;
  }
  if (sight != Sight::kClear || DistanceToPlayer(Position()) > kPlayerRange) return;

  cam->SetEnabled(true);
  const Ref<GameObject> Player = FindPlayer();
  if (PlayerDetected || !cam->Sees(Player->GetComponent<MeshRenderer>()->WorldBounds())) return;
  checking = false;
  Owner().FaceHorizontally(Player->Position());
  agent->isStopped = PlayerDetected = true;
  StartRoutine(shoot());
}

Routine NTFAI::shoot() {
  while (true) {
    co_await Seconds(kShotPeriod);
    // Whoever cleared the flag, WatchForPlayer on losing sight, has already let him walk and
    // called Restart.
    if (!PlayerDetected) co_return;
    shootSource->Play();
    if (DistanceToPlayer(Position()) > kPlayerRange) break;
  }
  agent->isStopped = PlayerDetected = false;
  Restart();
}

void TimeDisabler::StartTimer() {
  if (std::exchange(disabled, true)) return;
  // Check finds points by their tag, so without it this one is passed over for thirty seconds.
  Owner().SetTag("Untagged");
  Invoke(&TimeDisabler::Timer, kPointRestSeconds);
}

void TimeDisabler::Timer() {
  if (std::exchange(disabled, false)) Owner().SetTag(tags::kStatuePoint);
}

}  // namespace kessfall
