#pragma once

#include "drive/walker.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "player/player.h"
#include "support/player_test.h"

namespace kessfall {

/// A generated facility, whose devices are worked where they stand.
class FittedTest : public PlayerTest {
 protected:
  /// Puts the player on this point of the room's floor, and gives the room.
  GameObject& Enter(std::string_view roomName, const Vec3& floor) {
    room = FindWithTag(roomName, Inactive::kInclude);
    room->SetActive(true);
    PlayerObject().SetPosition(room->TransformPoint(floor + kUp * 1.45f));
    Do("wait 0.5");
    return *room;
  }

  template <class T>
  T& Find() const {
    return *room->GetComponentInChildren<T>(Inactive::kInclude);
  }

  void WalkTo(const Vec3& inRoom) { walker.WalkTo(room->TransformPoint(inRoom)); }

  void AimAndTap(const Component& control) {
    walker.LookAt(control.Position());
    Do("wait 0.1");
    Tap();
  }

  Ref<GameObject> room;
  drive::Walker walker{*driver};
};

}  // namespace kessfall
