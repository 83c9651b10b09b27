#pragma once

#include "devices/door.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class ZRN173Event;

/// Just inside the statue's hall: shuts the door on the escort, and starts the test.
class TriggerDoor : public Behaviour {
 public:
  /// Opens the door, once the player has their briefing.
  void Admit();

  void OnTriggerStay(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  Ref<DoorScript> door;
  Ref<ZRN173Event> zrnevent;
  Ref<GameObject> cast;    ///< Everyone in the hall, who is not drawn before the door opens.
  Ref<GameObject> escort;  ///< Everyone on the way there, who is not drawn after it has shut.
  bool guardhere = false;  ///< The guard has done his part.
};

/// The inside of the chamber. The player counts as having gone in once the other two have.
class BlastDoorTrigger : public Behaviour {
 public:
  void OnTriggerStay(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  Ref<ZRN173Event> eventzrn;
};

}  // namespace kessfall
