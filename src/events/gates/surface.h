// What the two gate yards have in common: coming up into the daylight, and ending the game.
#pragma once

#include "platform/scene/game_object.h"

namespace kessfall {

class DoorScript;

/// The numbers that the end screen goes by.
enum class Ending { kEscaped, kRecaptured, kShot, kDetonation, kStatue };

/// Lets the main camera see far, and the sky behind that.
void ShowSky();
/// Switches `yard` on under the white sky and haze of the surface.
void ShowDaylight(GameObject& yard);
/// For the moment at which the player has come up to `yard`: daylight, the facility's sounds gone, and no way back.
void ComeToSurface(GameObject& yard);

/// Raises a figure's weapon, or fires it.
void TakeStance(GameObject& figure, std::string_view clip);
void ShakeView(float degrees, float duration);
void ShutForGood(DoorScript& door);
/// Takes the player's control away for good, and draws their gaze to the child "Leader/Face" of `party`.
void HoldPlayerBefore(const GameObject& party);
void HideTouchControls();
/// Takes the overlay away and shows the end screen, unless the player has died in the meantime.
void EndGame(Ending ending, GameObject& overlay);

}  // namespace kessfall
