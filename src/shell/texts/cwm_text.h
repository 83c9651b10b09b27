// The words of the "CWM" loading screen. They draw from the cosmetic stream, since a level is being generated.
#pragma once

#include <string>
#include <string_view>

namespace kessfall {

/// One of the screen's lines, or now and then today's date.
std::string DrawCwmLine();

/// `line` with every occurrence of one of its inner characters replaced by a stray one; a line of two characters or
/// fewer has none.
std::string Glitched(std::string_view line);

}  // namespace kessfall
