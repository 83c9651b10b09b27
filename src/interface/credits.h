#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Rolls its widget, which hangs from the top of its parent, upwards; once it has all gone by it comes in from below.
class CreditsList : public Behaviour {
 public:
  float speed = 1;  ///< Canvas units in a second.

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;
};

}  // namespace kessfall
