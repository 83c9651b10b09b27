#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/os/temporary_folder.h"
#include "platform/scene/scene.h"

namespace kessfall {

/// Fails the test on any error line that it hasn't taken.
class ErrorLines {
 public:
  ErrorLines();
  ~ErrorLines();

  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  Log::Listener listener_;
};

/// The real engine with the real content, on a virtual clock, in an empty scene.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void Frames(int count);
  void Wait(double seconds);

  /// Adds the templates that `yaml` defines to the content. They can build on one another.
  void Define(const std::string& yaml);
  /// Creates one object, written as in a template.
  Ref<GameObject> Spawn(const std::string& name, const std::string& yaml);

  int fps = 60;
  ErrorLines errors;
  TemporaryFolder dataFolder;
  Engine engine;
};

}  // namespace kessfall
