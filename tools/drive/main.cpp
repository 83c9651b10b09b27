/*
 * Turns the command line into driver options, then feeds a script or standard input to one driver,
 * line by line. Answers go to standard output and fatal errors to standard error, so a reader of
 * the answers gets nothing but JSON.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "platform/core/screen_size.h"
#include "platform/os/os.h"

namespace kessfall::drive {
namespace {

void RunScript(Driver& driver, std::istream& script) {
  for (std::string line; std::getline(script, line);) {
    const size_t start = line.find_first_not_of(" \t\r");
    // Blank lines and lines starting with # give no answer, so answers match commands, not script
    // lines.
    if (start == std::string::npos || line[start] == '#') continue;
    // Text that isn't valid UTF-8 gets replacement characters where dump would otherwise throw.
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << driver.Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace
}  // namespace kessfall::drive

int main(int argc, char** argv) {
  using namespace kessfall;
  drive::DriverOptions options;
  std::string dataFolder;
  std::string render;
  std::string script;

  CLI::App app("Plays Kessfall on a virtual clock: a command a line in, a line of JSON out. See docs/driver.md.");
  app.add_option("--data-dir", dataFolder, "The persistent data folder (default: a fresh temporary one)");
  app.add_option("--render", render, "Draw pictures of this size, off-screen")->type_name("WxH");
  // The lower bound matters, since the driver divides by this.
  app.add_option("--fps", options.fps, "Frames in a second")->check(CLI::Range(1, 1000));
  app.add_option("--random-seed", options.randomSeed, "Seeds the random generator");
  app.add_option("script", script, "A file of commands (default: standard input)")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  try {
    os::TuneAllocator();
    // Left empty without the option, which makes the driver create a temporary folder.
    options.dataFolder = dataFolder;
    if (!render.empty()) options.render = ParseScreenSize(render);
    drive::Driver driver(options);
    std::ifstream file(script);
    drive::RunScript(driver, script.empty() ? std::cin : file);
    // A failed command is reported in its answer and the script goes on, so it doesn't change the
    // exit code.
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "kessfall-drive: {}\n", failure.what());
    return 1;
  }
}
