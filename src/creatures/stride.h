// Keeps a walker's legs in step with its agent, which slows at corners and waits at doors.
#pragma once

#include <string_view>

namespace kessfall {

class Animator;
class NavAgent;

/// Whether it is really getting somewhere.
bool IsUnderWay(const NavAgent& agent);
/// For every frame: plays `gait` at the agent's pace while it is under way, and `rest` while it isn't.
void WalkOrStand(Animator& animator, const NavAgent& agent, std::string_view gait, std::string_view rest,
                 float fadeSeconds);

}  // namespace kessfall
