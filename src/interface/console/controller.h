#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls/signal.h"

namespace kessfall {

class CommandCall;

using CommandHandler = void (*)(const CommandCall&);

struct CommandRegistration {
  std::string command;
  CommandHandler handler = nullptr;
  std::string help;
};

/// The developer console without its window: the commands, the parser and the scrollback.
class ConsoleController {
 public:
  static constexpr size_t kScrollbackSize = 30;

  Signal<std::vector<std::string>> logChanged;  ///< With the whole log, after every new line.

  ConsoleController();

  void registerCommand(std::string command, CommandHandler handler, std::string help);
  /// In the order of their registration.
  const std::vector<CommandRegistration>& Commands() const { return commands; }

  void runCommandString(std::string_view commandString);
  /// Splits at spaces, except between double quotes.
  static std::vector<std::string> parseArguments(std::string_view commandString);

  void appendLogLine(std::string line);
  /// The oldest line first.
  const std::vector<std::string>& log() const { return scrollback; }

 private:
  void runCommand(const std::string& word, std::vector<std::string> arguments);

  std::vector<CommandRegistration> commands;
  std::vector<std::string> scrollback;
};

}  // namespace kessfall
