#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/figures/rig/stance.h"
#include "platform/animation/clip.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {

/// A cycle of steps on the spot. A foot on the ground moves back at exactly `speed`, rolling from heel to ball.
struct Gait {
  float speed = 0;
  std::map<std::string, float> feet;  ///< The share of the cycle at which each lands.
  float contact = 0.6f;               ///< The share of the cycle that a foot is on the ground.
  float lift = 0.1f;                  ///< How high it is carried forward,
  float kick = 0;                     ///< and how much higher early on, as in running.
  float lead = 0.5f;                  ///< The share of its way on the ground that lies ahead of its place in the pose.
  float strike = 0;                   ///< Degrees that the toes are up on landing,
  float push = 0;                     ///< and that the heel is up on leaving.
  float heel = 0;                     ///< How far behind the ankle the foot pivots on landing,
  float ball = 0;                     ///< and how far ahead on leaving.
  std::string event;                  ///< Sent at each footfall.

  void Describe(Fields& fields);

  /// Moves the feet, which must be reaching in `stance`, and lowers the body as far as they need.
  void Apply(Stance& stance, const Skeleton& skeleton, float cycleSeconds, float phase) const;
  std::vector<AnimationEvent> Footfalls(float cycleSeconds) const;
};

}  // namespace kessfall::bake
