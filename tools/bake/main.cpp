/*
 * Reads the options, bakes, and turns any std::exception into a line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "bake/bake.h"

int main(int argc, char** argv) {
  std::string source;
  std::string output;
  std::string cache;
  // hardware_concurrency may return 0 when it can't tell.
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

  CLI::App app("Bakes Kessfall's content from its text sources.");
  app.add_option("source", source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", output, "The folder to bake into")->required();
  app.add_option("--cache", cache, "A folder of results to share between checkouts")->envname("KESSFALL_BAKE_CACHE");
  app.add_option("--jobs", threads, "How many things to bake at once")
      ->envname("KESSFALL_JOBS")
      ->check(CLI::PositiveNumber);
  // Returns from main by itself after --help or a bad argument, so the bake starts only with
  // options that passed their checks.
  CLI11_PARSE(app, argc, argv);

  try {
    kessfall::bake::BakeContent(source, {output, cache, threads});
    return 0;
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
