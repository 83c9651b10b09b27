#pragma once

namespace kessfall {

/// For a screen that stops the game: holds or releases time, every sound but the radio's, and the on-screen controls.
void SetLevelPaused(bool paused);

/// Shows or hides the level's on-screen controls.
void ShowLevelControls(bool shown);

}  // namespace kessfall
