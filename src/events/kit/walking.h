#pragma once

#include "platform/animation/animator.h"
#include "platform/time/routine.h"

namespace kessfall {

/// Walks a figure to `goal` in a straight line, at the pace of its clip "walk", and leaves that clip playing.
Routine WalkStraight(GameObject& body, Animator& animator, Vec3 goal);
/// The same for the animator's own object, which then stands idle.
Routine WalkAndStand(Animator& figure, Vec3 goal);

}  // namespace kessfall
