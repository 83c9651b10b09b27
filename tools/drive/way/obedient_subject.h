#pragma once

#include "drive/walker.h"

namespace kessfall::drive {

/// Plays the opening as the guards would have it played. Each step goes on from where the one before it ends.
class ObedientSubject {
 public:
  explicit ObedientSubject(Driver& driver) : driver_(driver), walker_(driver) {}

  /// All the steps, from the cell to the outbreak.
  void PlayThrough();

  void LeaveCell();
  /// Until the guard holds out the briefing.
  void FollowEscort();
  void TakeBriefing();
  /// Waits in the hall for the other two to go in, and follows them.
  void EnterChamber();

  /// To a place on the floor of the opening's set.
  void WalkTo(const Vec3& place);

 private:
  Driver& driver_;
  Walker walker_;
};

}  // namespace kessfall::drive
