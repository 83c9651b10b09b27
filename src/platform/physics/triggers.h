#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/ref.h"

namespace kessfall {

class Collider;

/// Keeps track of what is in which trigger, and tells the behaviours: first all exits, then all entries, then all
/// stays, each in the scene order of the trigger and then of the visitor.
class Triggers {
 public:
  void Step();

 private:
  struct Visit {
    Ref<Collider> trigger;
    Ref<Collider> visitor;
    /// The two colliders' `Body::spell`: a visit begins anew when either has been off.
    std::pair<uint64_t, uint64_t> spells;
  };
  using Visits = std::map<std::pair<uint64_t, uint64_t>, Visit>;

  static Visits FindVisits();

  /// Includes those that were under way when one of the two was switched off.
  Visits visits_;
};

}  // namespace kessfall
