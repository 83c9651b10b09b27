#pragma once

namespace kessfall {

/// Sends the soldiers out and starts the announcements, unless the task force has arrived already.
void BringInTaskForce();

}  // namespace kessfall
