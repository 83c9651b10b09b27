#pragma once

#include "platform/scene/scene.h"

namespace kessfall {

/// Starts the game in a fresh engine, by loading its first scene.
inline void Launch() { LoadScene("Launcher"); }

}  // namespace kessfall
