#pragma once

namespace kessfall {

class Display;
class Engine;

/// Plays in real time, until the game quits or its window is closed.
void RunMainLoop(Engine& engine, Display& display);

}  // namespace kessfall
