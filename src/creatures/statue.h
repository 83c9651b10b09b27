#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The statue, which moves only while nobody sees it.
class ZRN173AI : public Behaviour {
 public:
  bool captured = false;  ///< The task force has boxed it.

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
