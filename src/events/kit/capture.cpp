/*
 * Moves the player for a scene, one PullPlayer call a frame, and switches their body and saving
 * off and on again as a pair.
 */
#include "events/kit/capture.h"

#include "persistence/save_load.h"
#include "platform/time/time.h"
#include "player/free_flight.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {

float PullPlayer(const GameObject& goal, float speed) {
  GameObject& player = PlayerObject();
  const Vec3 way = Flattened(goal.Position() - player.Position());
  // Never more than the way left: at speed 3, a 0.1 second frame would give 0.3, but with 0.2 to
  // go it moves 0.2.
  const float step = std::min(speed * Time::Delta(), glm::length(way));
  // At the goal the way is zero and has no direction to normalize.
  if (step > 0) PlayerBody().Move(Normalized(way) * step);
  return Distance(player.Position(), goal.Position());
}

void HoldPlayer() {
  PlayerBody().SetEnabled(false);
  AllowSaving(false);
}

void ReleasePlayer() {
  if (Health::instance->HasDied()) return;
  // In free flight the body stays off, but saving comes back.
  if (!NoclipController::en) PlayerBody().SetEnabled(true);
  AllowSaving(true);
}

}  // namespace kessfall
