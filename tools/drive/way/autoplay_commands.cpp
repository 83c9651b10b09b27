#include "drive/command.h"
#include "drive/way/endings.h"
#include "platform/time/time.h"
#include "player/health.h"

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

Json Autoplay(Driver& driver, Arguments& arguments) {
  const float wanted = arguments.Number("an ending");
  arguments.End();
  if (wanted != std::floor(wanted) || wanted < 0 || wanted >= kEndingCount) {
    throw std::runtime_error("the endings are 0 to 4");
  }
  if (!Health::instance) throw std::runtime_error("no game is running");
  const double start = Time::Now();
  Pilot pilot(driver);
  const int reached = PlayToEnding(driver, pilot, static_cast<int>(wanted));
  return {{"ending", reached}, {"seconds", Time::Now() - start}, {"steps", pilot.Steps()}};
}

const Commands kCommands{{"togate", PlayToGate}, {"autoplay", Autoplay}};

}  // namespace
}  // namespace kessfall::drive
