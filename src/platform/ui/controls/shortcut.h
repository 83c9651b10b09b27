#pragma once

#include "platform/input/key.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Lets a key click the `Button` on its object, while nothing covers that.
class Shortcut : public Behaviour {
 public:
  Key key = Key::kEscape;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  Routine Click();
};

}  // namespace kessfall
