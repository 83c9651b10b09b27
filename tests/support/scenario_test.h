#pragma once

#include <optional>

#include "drive/driver.h"
#include "support/engine_test.h"

namespace kessfall {

/// The whole game from launch on, played through the driver.
class ScenarioTest : public testing::Test {
 protected:
  ScenarioTest() { Restart(); }

  /// Quits the program and starts it again, with the same data folder.
  void Restart(drive::DriverOptions options = {}) {
    options.dataFolder = dataFolder.Path();
    driver.reset();
    driver.emplace(options);
  }

  /// Runs a command that must succeed; the test ends here if it doesn't.
  template <class... Args>
  drive::Json Do(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    drive::Json answer = driver->Execute(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
  }

  ErrorLines errors;
  TemporaryFolder dataFolder;
  std::optional<drive::Driver> driver;
};

}  // namespace kessfall
