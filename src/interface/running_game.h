// What the screens around play say of the game that is running.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kessfall {

/// The text for `key`, with each placeholder replaced by its value, and a line break for each "|".
std::string FillText(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values);

/// The same with the game's difficulty for DIFF, its save's name for SAVENAME, and `seed` for MAPSEED.
std::string DescribeGame(std::string_view key, const std::string& seed);

/// Whether there is a file to go back to.
bool GameHasSave();

}  // namespace kessfall
