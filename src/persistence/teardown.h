#pragma once

namespace kessfall {

/// Removes all that a save brings back, and ends whatever the screens and the hub were doing with it. The objects are
/// gone at the end of the frame.
void TearDownLevel();

}  // namespace kessfall
