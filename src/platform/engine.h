#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace kessfall {

struct EngineOptions {
  std::filesystem::path contentFolder;
  /// Where settings, saves and screenshots are kept.
  std::filesystem::path dataFolder;
  uint32_t randomSeed = 1;
  /// Whether a link really opens a browser, and the calendar is the real one.
  bool isRealDevice = false;
};

/// Owns the platform's services and runs them in the order of a frame. It has no clock and no window of its own: the
/// game's main loop, the driver and the tests each tell it how much time has passed.
class Engine {
 public:
  /// Throws, with a line fit for the player, if it cannot start.
  explicit Engine(const EngineOptions& options);
  ~Engine();

  /// One frame, up to but not including drawing.
  void Step(double realSeconds);

 private:
  struct Services;

  std::unique_ptr<Services> services_;
};

}  // namespace kessfall
