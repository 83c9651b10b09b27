#pragma once

#include <optional>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// What follows an ending: its track in the dark, and then the statistics of the run.
class EndScreen : public Behaviour {
 public:
  static constexpr int kEndings = 5;

  Ref<GameObject> input;  ///< The on-screen controls.

  /// 0 and 1 are the endings of gate A, and 2 to 4 those of gate B. A game has one: later calls do nothing.
  void Show(int ending);
  std::optional<int> Ending() const { return ending_; }

  void Describe(Fields& fields) override;

 private:
  std::optional<int> ending_;
};

}  // namespace kessfall
