// The window's side of the input layer. Each frame, the main loop hands over every event, steps the engine, and then
// lets the input layer's wishes take effect.
#pragma once

union SDL_Event;

namespace kessfall {

/// Posts what the event means to the live `Input`, if anything.
void PostSdlEvent(const SDL_Event& event);

/// Locks or frees the cursor, and starts or stops text entry (on a phone, the on-screen keyboard).
void ApplyInputModes();

}  // namespace kessfall
