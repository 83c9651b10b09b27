#pragma once

#include <vector>

#include "events/kit/triggers.h"

namespace kessfall {

class DoorScript;
class LevelObject;
class Lever;
class ZRN049AI;

/// The surveillance room, whose lever lifts the light zone's lock-down. When the player comes in, 049 is let out
/// below, and follows them up the stairs.
class room2sl : public PlayerTrigger {
 public:
  /// The room's `EventState`.
  enum Progress : int { kQuiet, kLetOut };

  Ref<Lever> lever;

  void UseLever();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnPlayerEnter() override;

  void JamDoorsOpen() const;
  Routine LeadUpstairs();
  void ShowLifted() const;

  Ref<LevelObject> lo;
  std::vector<Ref<DoorScript>> doors;
  Ref<GameObject> ray;  ///< The lamp that says that the lock-down is over.
  Ref<GameObject> zrn049spawnPoint;
  std::vector<Ref<GameObject>> zrn049MovePoint;  ///< The foot of the stairs, and their head.
  Ref<ZRN049AI> zrn049;
};

}  // namespace kessfall
