/*
 * Steers the player with look and move events fed to the driver, and reads the scene after the
 * frames these take to see what came of them. WalkTo alternates between Approach, which follows a
 * path until the goal or a shut door, and Open, which has Press go to the button by way of
 * Approach again. Approach plans anew about once a second and, when the path stops getting
 * shorter, tries GoRound or Sidestep before it waits or gives up. Move input stays held until
 * another move event replaces it, so whatever ends a walk must call Halt.
 */
#include "drive/walker.h"

#include <deque>

#include "creatures/statue/statue.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "drive/detour.h"
#include "drive/playing.h"
#include "facility/level_hub.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall::drive {
namespace {

constexpr float kAimedDegrees = 0.05f;
constexpr int kAimingFrames = 10;

constexpr float kArrived = 0.25f;
/// A path may end this far short of its goal, as it does at something on a desk.
constexpr float kNearEnough = 2;
constexpr double kReplanSeconds = 1;
constexpr float kLeastHeadway = 0.15f;
constexpr int kSidesteps = 4;
constexpr double kSidestepSeconds = 0.4;
/// Somebody in the way: a player stands back and lets them pass, for a while.
constexpr float kInTheWay = 4;
constexpr double kLetPassSeconds = 5;
// Counted over a whole Approach and not reset by headway, so one call waits 12 * 5 = 60 seconds at
// the most.
constexpr int kMostLetPass = 12;

constexpr float kDoorLookAhead = 1.1f;
constexpr float kDoorProbeRadius = 0.3f;
constexpr int kTriesAtOneDoor = 4;
/// Longer than a door's use lock, and than its leaves need to get out of the way.
constexpr double kDoorSeconds = 1.6;
/// The longest that a door without buttons, moved by what is about it, may stay shut before it opens by itself.
constexpr double kLockSeconds = 12;
constexpr float kButtonStandOff = 1;
constexpr float kOutOfButtonsReach = 3.2f;

FirstPersonController& Controller() {
  if (!Health::instance) throw std::runtime_error("there is no player");
  return *PlayerObject().GetComponent<FirstPersonController>();
}

const GameObject& Eye() { return Controller().GetComponentInChildren<Camera>()->Owner(); }

float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

/// The yaw and the pitch that are still to be turned.
Vec2 TurnTo(float yaw, float pitch) {
  // The pitch is read from a head that turns about x alone: x = 0.5 and w = 0.866 give 2 * 30 = 60
  // degrees.
  const Quat head = Eye().LocalRotation();
  return {DeltaAngle(YawOf(PlayerObject().Forward()), yaw),
          DeltaAngle(glm::degrees(2 * std::atan2(head.x, head.w)), pitch)};
}

LookEvent Turning(const Vec2& degrees) {
  // The controller scales mouse movement by its sensitivity, which the division cancels: at 2, a
  // turn of 10 degrees is sent as 5. Pitch grows downwards and mouse movement upwards, hence the
  // minus.
  const MouseLook& look = Controller().m_MouseLook;
  return {{degrees.x / look.XSensitivity, -degrees.y / look.YSensitivity}};
}

Vec3 WayTo(const Vec3& point) { return Flattened(point - PlayerObject().Position()); }

/// A creature that walks, or the statue, which moves while it is not seen: either will be elsewhere in a while.
bool SomebodyInTheWay() {
  const auto near = [](const Component& creature) { return glm::length(WayTo(creature.Position())) < kInTheWay; };
  for (const Ref<NavAgent>& agent : FindComponents<NavAgent>()) {
    if (agent->IsEnabled() && near(*agent)) return true;
  }
  return std::ranges::any_of(FindComponents<ZRN173AI>(), [&](const Ref<ZRN173AI>& statue) { return near(*statue); });
}

Ref<DoorScript> DoorAhead(const Vec3& way) {
  const float reach = std::min(glm::length(way) + kDoorProbeRadius, kDoorLookAhead);
  const auto hit = Physics::SphereCast(PlayerObject().Position(), kDoorProbeRadius, way, reach, {Layer::kDoors});
  const Ref<DoorScript> door = hit ? hit->collider->GetComponentInParent<DoorScript>() : nullptr;
  return door && !door->opened ? door : nullptr;
}

/// The nearest of its buttons on the player's side of it.
Ref<testhand> ButtonFor(const DoorScript& door) {
  const auto side = [&](const Vec3& point) { return glm::dot(point - door.Position(), door.Owner().Forward()); };
  const Vec3 player = PlayerObject().Position();
  Ref<testhand> nearest;
  for (const Ref<testhand>& button : door.GetComponentsInChildren<testhand>()) {
    // The signed distances from the door's plane differ in sign across it: 0.2 * -1.5 is negative,
    // so that button is on the far side.
    if (side(button->Position()) * side(player) < 0) continue;
    if (!nearest || Distance(button->Position(), player) < Distance(nearest->Position(), player)) nearest = button;
  }
  return nearest;
}

}  // namespace

void Walker::Fail(std::string_view reason) {
  // Halting comes before the throw, or the held move input would keep the player walking after the
  // command has failed.
  Halt();
  const Vec3 at = PlayerObject().Position();
  throw std::runtime_error(fmt::format("{} at {:.2f} {:.2f} {:.2f}", reason, at.x, at.y, at.z));
}

void Walker::Halt() { Feed(driver_, MoveEvent{Vec2(0)}); }

void Walker::Look(float yaw, float pitch) {
  const MouseLook& look = Controller().m_MouseLook;
  // The angle is brought within half a turn either way before it is clamped, so that 350 means -10
  // and not the upper limit.
  pitch = glm::clamp(DeltaAngle(0, pitch), look.MinimumX, look.MaximumX);
  for (int frame = 0; frame < kAimingFrames; ++frame) {
    Feed(driver_, Turning(TurnTo(yaw, pitch)));
    if (glm::length(TurnTo(yaw, pitch)) < kAimedDegrees) return;
  }
  Fail("the view does not follow");
}

void Walker::LookAt(const Vec3& point) {
  const Vec3 line = point - Eye().Position();
  Look(YawOf(line), glm::degrees(std::atan2(-line.y, glm::length(Flattened(line)))));
}

void Walker::WalkTo(const Vec3& goal) {
  Ref<DoorScript> lastDoor;
  int tries = 0;
  while (const Ref<DoorScript> door = Approach(goal)) {
    // Meeting the same door twice running adds to the count; another door starts it again at 1.
    // The fifth meeting in a row fails.
    tries = std::exchange(lastDoor, door) == door ? tries + 1 : 1;
    if (tries > kTriesAtOneDoor) Fail(fmt::format("{} keeps closing", door->Name()));
    Open(*door);
  }
}

NavPath Walker::PathTo(const Vec3& goal) {
  if (Health::instance->IsDead()) Fail("the player is dead");
  if (Time::Scale() == 0) Fail("the game is paused");
  NavPath path = Navigation::FindPath(PlayerObject().Position(), goal, Navigation::Obstacles::kIgnore);
  if (path.status == PathStatus::kInvalid) {
    Fail(Navigation::Sample(goal) ? "there is no floor under the player" : "the goal has no floor; stopped");
  }
  const bool fallsShort = path.status == PathStatus::kPartial && Distance(path.corners.back(), goal) > kNearEnough;
  if (fallsShort) Fail("no way leads there");
  return path;
}

Ref<DoorScript> Walker::Approach(const Vec3& goal) {
  const FirstPersonController& controller = Controller();
  float shortest = kInfinity;
  for (int setbacks = 0, waits = 0;;) {
    NavPath path = PathTo(goal);
    // Headway is measured against the shortest path since the call or the last wait began, not
    // against the previous plan, so walking to and fro doesn't pass for progress.
    if (path.Length() < shortest - kLeastHeadway) {
      shortest = path.Length();
      setbacks = 0;
    } else if (++setbacks > kSidesteps && SomebodyInTheWay() && ++waits <= kMostLetPass) {
      Halt();
      driver_.Wait(kLetPassSeconds);
      setbacks = 0;
      // With no shortest path to beat, the next plan counts as headway, and all four tries at
      // getting round are open again.
      shortest = kInfinity;
    } else if (setbacks > kSidesteps) {
      Fail(controller.IsRunning() && PlayerBody().IsRunning() ? "stuck" : "the player cannot move");
    } else {
      if (!GoRound(path)) Sidestep(setbacks);
      path = PathTo(goal);
    }

    // The first corner is the start of the path, where the player already is.
    std::deque corners(path.corners.begin() + 1, path.corners.end());
    const int frames = static_cast<int>(kReplanSeconds * driver_.Options().fps);
    for (int frame = 0; frame < frames; ++frame) {
      // A corner counts as reached within one frame's travel, or a fast player would step over it
      // and turn back: at speed 10 and 0.05 seconds that is 0.5 instead of 0.25.
      const float near = std::max(kArrived, controller.m_CurrentSpeed * Time::Delta());
      while (!corners.empty() && glm::length(WayTo(corners.front())) < near) corners.pop_front();
      const Ref<DoorScript> door = corners.empty() ? nullptr : DoorAhead(WayTo(corners.front()));
      if (corners.empty() || door) {
        Halt();
        return door;
      }
      StepTowards(corners.front());
    }
  }
}

void Walker::StepTowards(const Vec3& point) {
  Feed(driver_, Turning(TurnTo(YawOf(WayTo(point)), 0)));
  if (Input::GetAxis(Axis::kVertical) < 1) Feed(driver_, MoveEvent{{0, 1}});
}

bool Walker::GoRound(const NavPath& path) {
  const std::vector<Vec3> detour = FindDetour(path);
  for (const Vec3& step : detour) {
    const double giveUp = Time::Now() + kSidestepSeconds;
    // Game time stands still during a pause, so without the test of the scale this loop would not
    // end.
    while (glm::length(WayTo(step)) > kArrived / 2 && Time::Now() < giveUp && Time::Scale() > 0) {
      if (DoorAhead(WayTo(step))) return true;
      StepTowards(step);
    }
  }
  // A detour that was given up part way still counts, as Approach judges the result by its next
  // path.
  return !detour.empty();
}

void Walker::Sidestep(int attempt) {
  Feed(driver_, MoveEvent{{attempt % 2 == 1 ? 1 : -1, 0}});
  // The growing times carry the player to both sides of the start: run one after another, 0.4
  // right, 0.8 left, 1.2 right and 1.6 left end at 0.4, -0.4, 0.8 and -0.8 seconds' walk from it.
  driver_.Wait(kSidestepSeconds * attempt);
}

void Walker::Open(DoorScript& door) {
  const Ref<testhand> button = ButtonFor(door);
  const Ref<DoorScript> watched(door);
  if (!button) {
    // Such as a lock's doors, which it opens again by itself once it has gone through.
    const double giveUp = Time::Now() + kLockSeconds;
    while (!watched->opened && Time::Now() < giveUp) driver_.Wait(kDoorSeconds / 2);
    if (watched->opened) return;
    Fail(fmt::format("{} has no button on this side", watched->Name()));
  }
  if (!door.keyCode.empty()) Fail(fmt::format("{} has a keypad", door.Name()));
  if (!door.en) driver_.Wait(kDoorSeconds);
  if (watched->opened) return;
  Press(*button);
  if (!watched->opened) Fail(fmt::format("{} stays shut (\"{}\")", watched->Name(), RoomTemplates::instance->Hint()));
  driver_.Wait(kDoorSeconds / 2);
}

void Walker::Press(const testhand& button) {
  const Ref<GameObject> target(button.Owner());
  const auto inHand = [&] { return RoomTemplates::instance->usehand == target; };
  // The player keeps to its own side of the button: from 2 in front of it, the way there points
  // against its forward, the product is -2, and the place to stand is forward of it.
  const float side = glm::dot(WayTo(target->Position()), target->Forward()) < 0 ? 1 : -1;
  // The door that Approach may return is not looked at: if one cuts the walk short, the tests of
  // the marker below decide whether that matters.
  const auto standAt = [&](float distance) { Approach(target->Position() + target->Forward() * (side * distance)); };

  if (!inHand()) standAt(kButtonStandOff);
  if (!inHand()) driver_.Wait(kDoorSeconds);
  // Another button has had the marker since, and only coming anew gets it back.
  if (!inHand()) {
    standAt(kOutOfButtonsReach);
    standAt(kButtonStandOff);
  }
  if (!inHand()) Fail(fmt::format("{} is out of reach", target->Path()));
  TapAt(driver_, Input::ScreenSize() / 2.0f);
}

}  // namespace kessfall::drive
