#pragma once

#include <cstdint>
#include <map>

#include "platform/core/service.h"

namespace kessfall {

class Behaviour;

/// Calls the running behaviours' start and steps, in scene order.
class Stepper : public Service<Stepper> {
 public:
  /// Puts `behaviour` on the lists that it belongs on, and takes it off the others.
  void Refresh(Behaviour& behaviour);

  /// Starts whatever waits for it, including what those starts create.
  void RunStarts();
  void RunUpdates();
  void RunFixedUpdates();

 private:
  using List = std::map<uint64_t, Behaviour*>;

  void Run(List& list, void (Behaviour::*step)(), bool Behaviour::*hasStep);

  List unstarted_;
  List updated_;
  List fixedUpdated_;
};

}  // namespace kessfall
