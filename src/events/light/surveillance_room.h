#pragma once

#include "events/kit/triggers.h"

namespace kessfall {

class Lever;

/// The surveillance room, whose lever lifts the light zone's lock-down.
class room2sl : public PlayerTrigger {
 public:
  Ref<Lever> lever;

  void UseLever();

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  void ShowLifted() const;

  Ref<GameObject> ray;  ///< The lamp that says that the lock-down is over.
};

}  // namespace kessfall
