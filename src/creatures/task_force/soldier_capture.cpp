/*
 * Spots the statue, walks a soldier up to it and boxes it after a number of call-outs.
 * WatchForStatue runs with the sight timer and sets `zrn173Detected`; the patrol timer then calls
 * ApproachStatue, which starts zrn173wait once he is near. The first wait to finish calls
 * CloseBox, which ends the hunt for the whole squad through each soldier's ZRN173Captured.
 */
#include <algorithm>

#include "creatures/senses.h"
#include "creatures/statue/statue.h"
#include "creatures/task_force/announcer.h"
#include "creatures/task_force/soldier.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kStatueRange = 15;
constexpr float kStatueWaistHeight = 1.5f;
// Has to stay below kBoxingRange, or he would halt too far off for the call-outs to start.
constexpr float kRespectfulDistance = 3;
constexpr float kBoxingRange = 6;
constexpr int kFewestCallouts = 5;
constexpr int kMostCallouts = 9;
constexpr float kShortestPause = 5;
constexpr float kLongestPause = 8;

}  // namespace

void NTFAI_improved::WatchForStatue() {
  if (!zrn173 || zrn173Captured || Distance(zrn173->Position(), Position()) > kStatueRange) return;

  const Sight sight = LookFor(Owner(), Eye(), zrn173->Position() + kUp * kStatueWaistHeight, tags::kStatue);
  if (sight == Sight::kNothing) return;
  cam->SetEnabled(sight == Sight::kClear);
  if (sight == Sight::kBlocked) {
    agent->isStopped = zrn173Detected = false;
  } else if (!zrn173Detected && cam->Sees(zrn173->GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds())) {
    // One call is enough for the squad.
    const bool isNews = std::ranges::none_of(ntf, [](const auto& soldier) { return soldier && soldier->zrn173OnMe; });
    if (isNews) voiceSource->Play(Random::Cosmetic().Pick(ZRN173DetectedClip));
    zrn173OnMe = true;
    zrn173->canMove = false;
    GoToZRN173();
  }
}

void NTFAI_improved::GoToZRN173() {
  times = 0;
  // One is added because the draw leaves out its upper end: this gives 5 to 9 call-outs.
  needTimes = Random::Range(kFewestCallouts, kMostCallouts + 1);
  agent->stoppingDistance = kRespectfulDistance;
  zrn173Detected = true;
  waypoint = zrn173->Owner();
  Move();
}

void NTFAI_improved::ApproachStatue() {
  if (!zrn173) return;
  // Flight, or a chase, may have given him another goal since.
  waypoint = zrn173->Owner();
  Move();
  if (Distance(zrn173->Position(), Position()) < kBoxingRange) StartRoutine(zrn173wait());
}

Routine NTFAI_improved::zrn173wait() {
  while (true) {
    co_await Seconds(Random::Range(kShortestPause, kLongestPause));
    // Tested before zrn173Detected, which a capture clears as well: in the other order, a wait
    // still pending after a capture would close the box again.
    if (zrn173Captured) co_return;
    if (!zrn173Detected || times >= needTimes) break;
    if (!voiceSource->IsPlaying()) voiceSource->Play(Blink);
    ++times;
  }
  CloseBox();
}

void NTFAI_improved::CloseBox() {
  for (const Ref<NTFAI_improved>& soldier : ntf) {
    if (!soldier || soldier.Get() == this) continue;
    // The claim has to go before his ZRN173Captured runs, since that passes a soldier who still
    // holds one to ContBox. If this soldier drew 500, one with 300 gives it up.
    if (soldier->myRandom < myRandom) soldier->zrn173OnMe = false;
    soldier->ZRN173Captured();
  }
  ZRN173Captured();
  voiceSource->Play(Random::Cosmetic().Pick(ZRN173CapturedClip));
}

void NTFAI_improved::ZRN173Captured() {
  if (zrn173OnMe && zrn173) {
    zrn173->ContBox(this);
    const Ref<NTFAnnouncment> announcer = FindComponent<NTFAnnouncment>();
    // The flag is set further down, so the first capture is announced and a repeated call isn't.
    if (announcer && !zrn173Captured) announcer->ZRN173Captured();
  }
  zrn173Captured = true;
  zrn173Detected = false;
  waypoint = nullptr;
  agent->stoppingDistance = 0;
  agent->ResetPath();
}

}  // namespace kessfall
