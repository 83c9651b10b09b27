#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Makes the `Label` on its object blink slowly.
class Timer : public Behaviour {
 private:
  void Start() override;
  void RunUpd();

  bool stat = true;  ///< The label shows.
};

}  // namespace kessfall
