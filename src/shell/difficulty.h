#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kessfall {

/// The difficulty of the running game.
class GM : public Component {
 public:
  bool easy = false;    ///< "Safe": save anywhere.
  bool normal = false;  ///< "Euclid": save at the monitors.
  bool hard = false;    ///< "Keter": save on leaving, and lose it on dying.

  std::string_view GetDifficuty() const { return easy ? "Safe" : normal ? "Euclid" : hard ? "Keter" : "null"; }

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
