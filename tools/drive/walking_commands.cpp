// Commands that turn and walk the player.
#include "drive/command.h"
#include "drive/walker.h"

namespace kessfall::drive {
namespace {

Json Look(Driver& driver, Arguments& arguments) {
  const float yaw = arguments.Number("a yaw");
  const float pitch = arguments.Number("a pitch");
  arguments.End();
  Walker(driver).Look(yaw, pitch);
  return {};
}

// Returns only after the frames of the whole walk have run, doors included, and answers with an
// empty result; a walk that can't be done ends in Walker's exception instead.
Json WalkTo(Driver& driver, Arguments& arguments) {
  const Vec3 goal = arguments.Position();
  arguments.End();
  Walker(driver).WalkTo(goal);
  return {};
}

const Commands kCommands{{"look", Look}, {"walk", WalkTo}};

}  // namespace
}  // namespace kessfall::drive
