/*
 * Reads the command line into `Options`, then brings up the engine, the display, the audio and the
 * game in that order, and stays in the main loop until it returns. A `std::exception` thrown on
 * the way ends the program with a message and status 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "platform/audio/audio.h"
#include "platform/core/screen_size.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/main_loop.h"
#include "platform/os/os.h"
#include "platform/render/display.h"
#include "shell/launch.h"

namespace kessfall {
namespace {

struct Options {
  std::string dataFolder;
  std::string windowSize;
  bool touch = false;
};

void Play(const Options& options) {
  WindowOptions window{.title = "Kessfall"};
  if (!options.windowSize.empty()) window.size = ParseScreenSize(options.windowSize);

  os::TuneAllocator();
  Engine engine({
      .contentFolder = os::ProgramFolder() / "content",
      .dataFolder = options.dataFolder.empty() ? os::DefaultDataFolder() : std::filesystem::path(options.dataFolder),
      .randomSeed = std::random_device()(),
      .isRealDevice = true,
  });
  // Declared after the engine, so it is destroyed before it, also when something below throws.
  Display display(window);
  Audio::OpenDevice();
  if (options.touch) Input::Live().ForceTouch();
  Launch();
  RunMainLoop(engine, display);
}

}  // namespace
}  // namespace kessfall

int main(int argc, char** argv) {
  kessfall::Options options;
  CLI::App app("Kessfall, a first-person survival-horror game.");
  app.set_version_flag("--version", "Kessfall " KESSFALL_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where settings and saves are kept")->type_name("DIR");
  app.add_option("--window", options.windowSize, "Play in a window of this size, not full screen")->type_name("WxH");
  app.add_flag("--touch", options.touch, "Show the on-screen controls without waiting for a touch");
  // Returns from `main` at once for `--help`, `--version` or a bad argument, so that nothing is
  // started for them.
  CLI11_PARSE(app, argc, argv);

  try {
    kessfall::Play(options);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "kessfall: {}\n", failure.what());
    return 1;
  }
}
