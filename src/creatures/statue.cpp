/*
 * Opens a window of 0.15 seconds with MOVE set and closes it by a delayed call; while canMove is
 * false, a request changes nothing.
 */
#include "creatures/statue.h"

namespace kessfall {
namespace {

constexpr float kBlinkWindowSeconds = 0.15f;

}  // namespace

KESSFALL_COMPONENT(ZRN173AI);

void ZRN173AI::Describe(Fields& fields) {
  fields.Optional("canMove", canMove);
  fields.State("captured", captured);
  fields.State("MOVE", MOVE);
  fields.State("horrorPlayed", horrorPlayed);
}

void ZRN173AI::BlinkMoveZRN173() {
  if (!canMove) return;
  horrorPlayed = false;
  MOVE = true;
  Invoke(&ZRN173AI::CloseBlinkWindow, kBlinkWindowSeconds);
}

}  // namespace kessfall
