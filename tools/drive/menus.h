// Gets through the game's menus with a player's hands.
#pragma once

#include "drive/driver.h"

namespace kessfall::drive {

/// From wherever the game is, to the main menu's first window.
void ReachMainMenu(Driver& driver);

/// Waits for the loading screen to come and to be ready, and dismisses it.
void PassLoadingScreen(Driver& driver);

}  // namespace kessfall::drive
