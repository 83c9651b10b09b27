#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/engine.h"
#include "platform/os/temporary_folder.h"

namespace kessfall {
class Display;
}

namespace kessfall::drive {

using Json = nlohmann::ordered_json;

struct DriverOptions {
  std::filesystem::path dataFolder;  ///< Empty for a fresh temporary one.
  std::optional<glm::ivec2> render;  ///< The size of the pictures; with none, nothing can be drawn.
  int fps = 60;
  uint32_t randomSeed = 1;
};

/// The whole game on a virtual clock, from launch on, steered by lines of text.
class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  /// Carries out one command. The answer's "ok" says whether that worked, and its "error" why not.
  Json Execute(std::string_view line);

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `condition` holds. Throws, naming what was `awaited`, if that takes more than `seconds`.
  void WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view awaited);

  const DriverOptions& Options() const { return options_; }
  /// Runs after every frame while it is set: a command that plays for a long while can look on as it goes.
  std::function<void()> afterFrame;
  /// Null without `render`.
  Display* CurrentDisplay() const { return display_.get(); }
  /// The error lines logged since this was last called.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::optional<TemporaryFolder> temporaryData_;
  DriverOptions options_;
  std::vector<std::string> errors_;
  Log::Listener listener_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Display> display_;
};

}  // namespace kessfall::drive
