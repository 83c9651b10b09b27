#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interface/console/controller.h"
#include "platform/scene/scene.h"

namespace kessfall {

/// Ends a command with one line for the log. A command gathers all it needs before it changes anything.
struct CommandRefusal : std::runtime_error {
  using runtime_error::runtime_error;
};

/// One run of a console command: its arguments, and the way to its log. Asking for an argument that is missing or
/// can't be read refuses the command.
class CommandCall {
 public:
  CommandCall(ConsoleController& console, std::vector<std::string> arguments)
      : console_(console), arguments_(std::move(arguments)) {}

  const ConsoleController& Console() const { return console_; }

  size_t Count() const { return arguments_.size(); }
  const std::string& Word(size_t index) const;
  // Each number must lie from `min` to `max`, so that no command can throw the game out of its arithmetic.
  /// With a decimal point or a decimal comma.
  float Number(size_t index, float min, float max) const;
  /// A number in which commas only group the digits.
  float GroupedNumber(size_t index, float min, float max) const;
  int WholeNumber(size_t index, int min, int max) const;

  /// What the first argument says, if it is a word for on or off.
  std::optional<bool> OnOrOff() const;
  /// The state that the first argument asks for, or else the opposite of `current`. Announces it under `title`.
  bool Switch(std::string_view title, bool current) const;

  template <class... Args>
  void Print(fmt::format_string<Args...> format, Args&&... args) const {
    console_.appendLogLine(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  ConsoleController& console_;
  std::vector<std::string> arguments_;
};

/// Refuses the command with "`name` not found." if there is nothing to act on.
template <class T>
T& Need(const Ref<T>& target, std::string_view name) {
  if (!target) throw CommandRefusal(fmt::format("{} not found.", name));
  return *target;
}

/// The same for every `T` in the level.
template <class T>
std::vector<Ref<T>> NeedAll(std::string_view name, Inactive inactive = Inactive::kSkip) {
  Need(FindComponent<T>(inactive), name);
  return FindComponents<T>(inactive);
}

GameObject& NeedPlayer();

}  // namespace kessfall
