/*
 * Owns the engine and moves its clock by fixed steps, so game time passes only as frames are asked
 * for. Waiting is built on single frames, and text commands are looked up by their first word and
 * turned into JSON answers, with exceptions becoming failed ones.
 */
#include "drive/driver.h"

#include <cmath>

#include "drive/command.h"
#include "platform/os/os.h"
#include "platform/render/display.h"
#include "shell/launch.h"

namespace kessfall::drive {

Driver::Driver(const DriverOptions& options)
    : options_(options), listener_([this](Log::Level level, const std::string& line) {
        Log::PrintToStandardError(level, line);
        if (level == Log::Level::kError) errors_.push_back(line);
      }) {
  // Stored back into the options, so that commands asking for them see the folder really in use.
  if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().Path();
  engine_ = std::make_unique<Engine>(EngineOptions{
      .contentFolder = os::ProgramFolder() / "content",
      .dataFolder = options_.dataFolder,
      .randomSeed = options_.randomSeed,
  });
  if (options_.render) display_ = std::make_unique<Display>(WindowOptions{.size = options_.render, .offscreen = true});
  Launch();
  Frame();
}

// Defined here because the header only declares Display. Members go in reverse order, so the
// temporary folder outlasts the engine that was given it.
Driver::~Driver() = default;

Json Driver::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const Command command = FindCommand(arguments.Word("a command"));
    Json answer{{"ok", true}};
    const Json details = command(*this, arguments);
    // A command with nothing to add returns null, which update would refuse with an exception.
    if (!details.is_null()) answer.update(details);
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

void Driver::Frame() {
  engine_->Step(1.0 / options_.fps);
  // Also runs for the frames inside Wait and WaitUntil. A callback that calls Frame itself would
  // start another round of this.
  if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
  // Rounded to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
  for (auto frames = std::llround(seconds * options_.fps); frames > 0; --frames) Frame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view awaited) {
  // The condition is tested before the first frame and again after the last. At 60 frames a
  // second, 0.05 s allows 3 frames and 4 tests.
  for (auto frames = std::llround(seconds * options_.fps); !condition(); --frames) {
    if (frames <= 0) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, awaited));
    Frame();
  }
}

}  // namespace kessfall::drive
