#include "drive/command.h"
#include "drive/way/pilot.h"
#include "platform/time/time.h"

namespace kessfall::drive {
namespace {

/// "A" or "B": plays until the player stands beyond that gate's inner door.
Json PlayToGate(Driver& driver, Arguments& arguments) {
  const std::string letter = arguments.Word("a gate, A or B");
  arguments.End();
  const auto gate = GateErrand(fmt::format("Gate{}ContDoor", letter));
  if (!gate) throw std::runtime_error(fmt::format("this facility has no gate {}", letter));
  const double start = Time::Now();
  Pilot pilot(driver);
  pilot.Accomplish(*gate);
  return {{"seconds", Time::Now() - start}, {"steps", pilot.Steps()}};
}

const Commands kCommands{{"togate", PlayToGate}};

}  // namespace
}  // namespace kessfall::drive
