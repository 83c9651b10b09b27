#pragma once

#include "events/dimensions/far_place.h"

namespace kessfall {

/// On the pocket dimension's root: holds the player to its rules while they are in it, and lets them go.
class PocketRealm : public FarPlace {
 public:
  /// Puts the player back in the facility, in a room that they have already found.
  void Release();

 private:
  void OnArrival() override;
  void OnDeparture() override;
};

}  // namespace kessfall
