/*
 * Plays the opening in a fixed order, mostly waiting for a sign from the scene before walking on.
 * PlayThrough() runs the steps, and WalkTo() turns places on the set into world positions through
 * the owner of WakeUp, so every walk needs that component to be there still.
 */
#include "drive/way/obedient_subject.h"

#include "creatures/senses.h"
#include "drive/playing.h"
#include "events/opening/cell.h"
#include "events/opening/chamber_scene.h"
#include "events/opening/escort.h"
#include "events/opening/wake_up.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

// Places on the set's floor.
constexpr Vec3 kOutsideTheCell{-44, 0, 57.6f};
constexpr Vec3 kBeforeTheGuard{-10.2f, 0, 9.4f};
constexpr Vec3 kHall{-4, 0, -1};
constexpr Vec3 kOutsideTheRing{0.4f, 0, 4.5f};

constexpr float kFollowingDistance = 3.2f;
constexpr double kDoorSeconds = 1.5;
constexpr double kLongestSceneSeconds = 70;

}  // namespace

void ObedientSubject::PlayThrough() {
  LeaveCell();
  FollowEscort();
  TakeBriefing();
  EnterChamber();
  driver_.WaitUntil([] { return !FindComponent<WakeUp>(); }, kLongestSceneSeconds, "the outbreak");
}

void ObedientSubject::LeaveCell() {
  driver_.WaitUntil([] { return FindComponent<IntroDoor>()->needtoopen; }, kLongestSceneSeconds, "the cell's door");
  driver_.Wait(kDoorSeconds);
  WalkTo(kOutsideTheCell);
}

void ObedientSubject::FollowEscort() {
  const Ref<IntroGuard> guard = FindComponent<IntroGuard>();
  // Runs at each poll of the wait, so it steers as well as tests: at distance 4 it feeds 1
  // forward, at 3 it feeds 0. The wait ends once doc173 is active.
  const auto keepUp = [&] {
    walker_.LookAt(guard->Position() + kUp * 2.0f);
    Feed(driver_, MoveEvent{{0, DistanceToPlayer(guard->Position()) > kFollowingDistance ? 1 : 0}});
    return guard->doc173->IsActive();
  };
  driver_.WaitUntil(keepUp, kLongestSceneSeconds, "the end of the escort");
  // The last poll may have fed forward, so the stick is let go here.
  Feed(driver_, MoveEvent{Vec2(0)});
}

void ObedientSubject::TakeBriefing() {
  WalkTo(kBeforeTheGuard);
  driver_.Wait(kDoorSeconds);
  TapAt(driver_, Input::ScreenSize() / 2.0f);
  driver_.Wait(kDoorSeconds);
  WalkTo(kHall);
}

void ObedientSubject::EnterChamber() {
  driver_.WaitUntil([] { return FindComponent<ZRN173Event>()->AwaitsPlayer(); }, kLongestSceneSeconds, "the others");
  WalkTo(kOutsideTheRing);
}

void ObedientSubject::WalkTo(const Vec3& place) {
  walker_.WalkTo(FindComponent<WakeUp>()->Owner().TransformPoint(place));
}

}  // namespace kessfall::drive
