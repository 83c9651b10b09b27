#pragma once

#include "drive/driver.h"
#include "platform/core/ref.h"
#include "platform/navigation/navigation.h"

namespace kessfall {
class DoorScript;
class testhand;
}  // namespace kessfall

namespace kessfall::drive {

/// A player's eyes and feet. It reads the world to find its way, but acts through the input layer alone. Each call
/// runs the frames it takes, and throws with the reason and the place if it can't be done.
class Walker {
 public:
  explicit Walker(Driver& driver) : driver_(driver) {}

  /// In degrees, in the world.
  void Look(float yaw, float pitch);
  void LookAt(const Vec3& point);
  /// By the shortest way, opening the doors on it, to the floor nearest to `goal`.
  void WalkTo(const Vec3& goal);
  /// Goes to the button until the hand marker is on it, and taps.
  void Press(const testhand& button);
  /// By its nearest button on the player's side.
  void Open(DoorScript& door);

 private:
  NavPath PathTo(const Vec3& goal);
  /// Walks until the goal is reached or a door is in the way, and returns that door.
  Ref<DoorScript> Approach(const Vec3& goal);
  /// Turns to the point and keeps walking, for a frame or two.
  void StepTowards(const Vec3& point);
  /// Gets round something on the path that the navigation mesh doesn't know of. False if it sees no room to.
  bool GoRound(const NavPath& path);
  /// Failing that: to either side by turns, and further each time.
  void Sidestep(int attempt);
  void Halt();
  [[noreturn]] void Fail(std::string_view reason);

  Driver& driver_;
};

}  // namespace kessfall::drive
