#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace kessfall {

/// How a value travels to a key: evenly, gently at both ends, speeding up, slowing down, or in one jump on arrival.
enum class Ease { kLinear, kSmooth, kIn, kOut, kStep };

constexpr auto EnumNames(Ease) { return std::array{"linear", "smooth", "in", "out", "step"}; }

/// How much of the way is done after the share `t` of the time.
float Eased(Ease ease, float t);

struct Keyframe {
  float time = 0;
  Vec3 value{0};
  Ease ease = Ease::kLinear;
};

/// Keys in order of time; never empty. Before the first and after the last, the value stands still.
struct Curve {
  std::vector<Keyframe> keys;

  Vec3 At(float time) const;

  void Serialize(auto& archive) { archive(keys); }
};

}  // namespace kessfall
