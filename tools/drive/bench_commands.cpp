// The benchmark: the only place where the driver reads a real clock.
#include <algorithm>
#include <chrono>
#include <numeric>

#include "drive/command.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"

namespace kessfall::drive {
namespace {

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json Summary(std::vector<double> times) {
  std::ranges::sort(times);
  const auto rounded = [](double time) { return std::round(time * 1000) / 1000; };
  return {{"mean", rounded(std::reduce(times.begin(), times.end()) / times.size())},
          {"p99", rounded(times[(times.size() - 1) * 99 / 100])},
          {"max", rounded(times.back())}};
}

Json Bench(Driver& driver, Arguments& arguments) {
  const auto frames = std::llround(arguments.Number("seconds") * driver.Options().fps);
  arguments.End();
  if (frames < 1) throw std::runtime_error("that is less than one frame");

  Display* display = driver.CurrentDisplay();
  DrawCounts most;
  const auto draw = [&] {
    if (!display) return;
    display->Prepare();
    const DrawCounts counts = display->Draw();
    display->Finish();
    most = {std::max(most.drawCalls, counts.drawCalls), std::max(most.triangles, counts.triangles)};
  };
  // The game would have drawn the frames before these, and done its loading then.
  const double loading = Milliseconds(draw);

  std::vector<double> logic;
  std::vector<double> drawing;
  const std::clock_t cpuStart = std::clock();
  for (long long frame = 0; frame < frames; ++frame) {
    logic.push_back(Milliseconds([&] { driver.Frame(); }));
    drawing.push_back(Milliseconds(draw));
  }
  const double cpu = 1000.0 * (std::clock() - cpuStart) / CLOCKS_PER_SEC / frames;

  return {{"frames", frames},     {"logicMs", Summary(logic)},   {"drawMs", Summary(drawing)}, {"cpuMs", cpu},
          {"loadingMs", loading}, {"drawCalls", most.drawCalls}, {"triangles", most.triangles}};
}

/// "QUALITY SAMPLES SCALE": sets what the settings screen would, until that next applies its own.
Json SetScreen(Driver&, Arguments& arguments) {
  ScreenSettings settings = Screen::Settings();
  settings.quality = RoundToInt(arguments.Number("a quality level"));
  settings.samples = RoundToInt(arguments.Number("a number of samples"));
  settings.resolutionScale = arguments.Number("a resolution scale");
  arguments.End();
  Screen::Settings() = settings;
  return {};
}

const Commands kCommands{{"bench", Bench}, {"screen", SetScreen}};

}  // namespace
}  // namespace kessfall::drive
