/*
 * Chooses between a walking and a resting clip by the agent's actual velocity, leaving the
 * playback speed of the gait to KeepStep.
 */
#include "creatures/stride.h"

#include "creatures/senses.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace kessfall {
namespace {

// An agent that moves at this pace or slower counts as standing, so its legs don't creep.
constexpr float kSlowestPace = 0.1f;

}  // namespace

bool IsUnderWay(const NavAgent& agent) { return agent.IsRunning() && glm::length(agent.Velocity()) > kSlowestPace; }

void WalkOrStand(Animator& animator, const NavAgent& agent, std::string_view gait, std::string_view rest,
                 float fadeSeconds) {
  if (IsUnderWay(agent)) {
    KeepStep(animator, gait, glm::length(agent.Velocity()), fadeSeconds);
  } else if (!animator.IsPlaying(rest)) {
    animator.CrossFade(rest, fadeSeconds);
  }
}

}  // namespace kessfall
