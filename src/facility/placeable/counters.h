#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// Three counters for buttons and animation events to raise, each up to `k`.
class Numerator : public Component {
 public:
  int k = 0;
  int i = 0, i1 = 0, i2 = 0;

  void Num() { i += i < k; }
  void Num1() { i1 += i1 < k; }
  void Num2() { i2 += i2 < k; }

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
