#pragma once

#include <string>
#include <vector>

#include "drive/walker.h"
#include "drive/way/errands.h"

namespace kessfall {
class ItemScript;
class Lever;
}  // namespace kessfall

namespace kessfall::drive {

/// Carries errands out as a player does: it walks, aims, taps, and holds things out of the inventory.
class Pilot {
 public:
  explicit Pilot(Driver& driver) : driver_(driver), walker_(driver) {}

  /// Does whatever opens the way to `goal`, and then that. Throws if it gets stuck.
  void Accomplish(const Errand& goal);
  /// Calls the elevator to this door of it, gets in, and rides to the other stop.
  void Ride(DoorScript& door);
  Walker& Feet() { return walker_; }
  const std::vector<std::string>& Steps() const { return steps_; }

 private:
  /// Does the nearest errand that can be reached. True if that was the goal.
  bool DoNextErrand(const Errand& goal);
  void Follow(const Leg& leg);
  void CrossForest(DoorScript& entrance);
  void Take(ItemScript& item);
  void Pull(Lever& lever);
  /// Runs `use` with the item in hand that the door wants, if it wants one.
  void Presenting(const DoorScript& door, const std::function<void()>& use);
  void Tap();

  Driver& driver_;
  Walker walker_;
  LevelMap map_;
  std::vector<std::string> steps_;
};

}  // namespace kessfall::drive
