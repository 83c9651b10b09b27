#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

namespace kessfall {

/// The debug log. Lines go to every `Listener`, or to standard error while there is none.
class Log {
 public:
  enum class Level { kInfo, kError };

  /// Receives every line for as long as it exists.
  class Listener {
   public:
    using Receiver = std::function<void(Level, const std::string&)>;

    explicit Listener(Receiver receiver);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

   private:
    friend Log;
    Receiver receiver_;
  };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
  }

  /// For what should never happen: a test fails on an error line that it did not expect.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(Level level, const std::string& line);
  static void PrintToStandardError(Level level, const std::string& line);
};

}  // namespace kessfall
