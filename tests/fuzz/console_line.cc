// A line typed into the developer console of a running game, while the player walks. No exception may get past the
// console, no error line may be logged while the game goes on for a moment, and the player must stay somewhere. The
// level is carried from one line to the next, and a new game starts when it has ended, so a finding that does not come
// back alone is printed with the lines that led up to it.
#include <sanitizer/common_interface_defs.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "drive/driver.h"
#include "interface/console/view.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr int kFramesAfter = 10;
constexpr size_t kLinesKept = 20;
// A long game drifts far from where it began; starting afresh now and then keeps the lines meeting a fresh level.
constexpr int kLinesPerGame = 1000;

std::deque<std::string> history;

void PrintHistory() {
  std::fprintf(stderr, "The console's last lines, oldest first:\n");
  for (const std::string& line : history) std::fprintf(stderr, "  %s\n", line.c_str());
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  PrintHistory();
  std::abort();
}

drive::Driver& Game() {
  static drive::Driver driver;
  return driver;
}

bool IsPlaying() {
  const drive::Json state = Game().Execute("state");
  return state["ok"] == true && state["scene"] == "Main" && state["dead"] == false;
}

void StartGame() {
  const drive::Json answer = Game().Execute("new fuzz");
  if (answer["ok"] != true) Fail("No game starts: " + answer.dump());
  // Walking all the while, so that what a line does to movement shows.
  Game().Execute("move 0.5 1");
  Game().TakeErrors();
}

}  // namespace
}  // namespace kessfall

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_set_death_callback(kessfall::PrintHistory);
  kessfall::StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  static int linesInGame = 0;
  if (++linesInGame > kLinesPerGame || !IsPlaying()) {
    StartGame();
    history.clear();
    linesInGame = 0;
  }
  const std::string line(reinterpret_cast<const char*>(data), size);
  history.push_back(line);
  if (history.size() > kLinesKept) history.pop_front();

  const Ref<ConsoleView> view = FindComponent<ConsoleView>(Inactive::kInclude);
  if (!view) Fail("The level has no console.");
  try {
    view->console.runCommandString(line);
  } catch (const std::exception& escaped) {
    Fail(std::string("An exception got past the console: ") + escaped.what());
  }

  for (int frame = 0; frame < kFramesAfter; ++frame) Game().Frame();
  if (const auto errors = Game().TakeErrors(); !errors.empty()) Fail("An error line: " + errors.front());
  const drive::Json position = Game().Execute("state")["position"];
  for (const auto& axis : position) {
    if (!std::isfinite(axis.get<double>())) Fail("The player is nowhere: " + position.dump());
  }
  return 0;
}
