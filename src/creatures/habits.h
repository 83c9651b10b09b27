// Small acts that the lesser creatures share.
#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace kessfall {

/// Where an apparition waits while it is not shown.
inline const Vec3 kHidingPoint{-99999, -1000, -99999};

/// True once in `times`, on average.
bool OneIn(int times);

/// Leaves a clip alone that leads already, even if it has ended.
void FadeTo(Animator& animator, std::string_view clip, float seconds);
/// Sets the speed of a gait to the agent's, so that the feet hold the ground through starts, stops and long fades.
void MatchStride(Animator& animator, std::string_view gait, const NavAgent& agent);
void HeadFor(NavAgent& agent, const Vec3& destination);

/// The sound of a blow that has landed on the player.
void PlaySlash();
/// A blow that adds to the player's injuries, by a draw between the two amounts, and spills no blood itself.
void Wound(float least, float most);

}  // namespace kessfall
