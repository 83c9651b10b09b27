#pragma once

#include <vector>

#include "events/kit/triggers.h"

namespace kessfall {

/// A doorway of the pocket dimension: it throws the player to another part of it, or out.
class PocketDimensionTrigger : public PlayerTrigger {
 public:
  bool exit = false;
  /// What it was dealt; only `point` and `exit` decide what it does.
  bool returnPoint = false, arena = false, next = false, trench = false, trap = false;
  Ref<GameObject> point;

  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override;
};

/// Deals the doorways their destinations, over the first frames of the player's first visit.
class PocketDimension : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  using Pool = std::vector<Ref<PocketDimensionTrigger>>;

  void Update() override;
  void DealExit();

  Pool triggers, triggers2;  ///< The doorways not yet dealt, of the first hall and of the second.
  Ref<GameObject> point1;    ///< The first hall.
  Ref<GameObject> point2;    ///< The second hall.
  Ref<GameObject> point3;    ///< The arena.
  Ref<GameObject> trenchPoint, trapPoint;
  int exit = 0;  ///< Exits dealt.
  /// Which destinations have been dealt; those with a 2 are the second pool's.
  bool returnPoint = false, arena = false, returnPoint2 = false, arena2 = false, trench = false, trap = false;
};

}  // namespace kessfall
