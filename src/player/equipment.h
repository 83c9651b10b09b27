#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// What the player wears and holds.
class ItemsStatus : public Behaviour {
 public:
  static inline Ref<ItemsStatus> instance;

  /// What is worn on the head: 0 nothing, 1 to 3, 9 and 10 masks, 4 to 6 night vision, 7 and 8 the 1499 masks, 11 the
  /// 178 glasses.
  int s1 = 0;

  bool BreathesThroughMask() const;
  bool WearsNightVision() const { return s1 >= 4 && s1 <= 6; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
};

}  // namespace kessfall
