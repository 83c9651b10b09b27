// The game's scenes, and the ways into the first ones.
#pragma once

#include <string_view>

namespace kessfall {

namespace scenes {
inline constexpr std::string_view kLauncher = "Launcher";
inline constexpr std::string_view kBoot = "OriginalGame";  ///< Loads the language and shows the splash.
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kLevel = "Main";
inline constexpr std::string_view kMapEditor = "MapEditor";
}  // namespace scenes

/// Loads a scene outside the level, and undoes what a level may have left set.
void EnterMenus(std::string_view scene);

/// Starts the game in a fresh engine, by loading its first scene.
void Launch();

/// Starts what `MainMenuPreferences` asks for, behind a loading screen.
void EnterLevel();

/// Leaves a level, paused or not, for the main menu. Nothing is saved.
void QuitToMenu();

}  // namespace kessfall
