// The components of this folder are for hand-built scenes. The generated facility uses none of them.
#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Shows one zone of a hand-built level at a time, beginning with the light zone.
class RoomsManager : public Behaviour {
 public:
  std::vector<Ref<GameObject>> LCZ, HCZ, EZ;  ///< What belongs to the light, heavy and entrance zone.

  /// 1 to 3 for that zone and 4 for all of them; anything else hides them all.
  void ChangeZone(int zone);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Routine PlayerCheck();
  Routine WaitZone(float time);

  Ref<GameObject> Player;
  Ref<GameObject> zrn173;
};

}  // namespace kessfall
