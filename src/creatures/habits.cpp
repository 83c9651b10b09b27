/*
 * Turns odds, clip fades, walking orders and blows into single calls, keeping no state of its own
 * between them.
 */
#include "creatures/habits.h"

#include "platform/core/random.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {

// The upper end is left out: OneIn(4) draws 0 to 3 and is true on 0.
bool OneIn(int times) { return Random::Range(0, times) == 0; }

void FadeTo(Animator& animator, std::string_view clip, float seconds) {
  if (animator.CurrentState() != clip) animator.CrossFade(clip, seconds);
}

void MatchStride(Animator& animator, std::string_view gait, const NavAgent& agent) {
  ClipState& state = animator.State(gait);
  // The clip's ground speed divides here, so it must not be 0; a pace of 3 over 1.5 plays at 2.
  state.speed = glm::length(agent.Velocity()) / state.Clip().groundSpeed;
}

void HeadFor(NavAgent& agent, const Vec3& destination) {
  agent.isStopped = false;
  agent.SetDestination(destination);
}

void PlaySlash() { PlayAnyAtPlayer("SFX/General/Slash{0}.ogg", 1, 2); }

void Wound(float least, float most) {
  PlaySlash();
  Health::instance->Injuries += Random::Range(least, most);
}

}  // namespace kessfall
