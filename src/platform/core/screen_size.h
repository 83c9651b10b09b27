#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace kessfall {

/// Reads "1280x720" from a command line. Throws if it is no size that a screen could have.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace kessfall
