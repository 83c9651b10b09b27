/*
 * Turns a typed line into a call of a handler and logs what came of it. runCommandString echoes
 * the line, splits it and lowers the first word; runCommand then finds the handler and passes it
 * the remaining words in a CommandCall. Output and refusals alike go through appendLogLine, which
 * raises logChanged.
 */
#include "interface/console/controller.h"

#include <algorithm>

#include "facility/level_hub.h"
#include "interface/console/commands.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace kessfall {

ConsoleController::ConsoleController() { console::RegisterCommands(*this); }

void ConsoleController::registerCommand(std::string command, CommandHandler handler, std::string help) {
  commands.push_back({std::move(command), handler, std::move(help)});
}

std::vector<std::string> ConsoleController::parseArguments(std::string_view commandString) {
  std::vector<std::string> words(1);
  bool inQuotes = false;
  for (const char character : commandString) {
    if (character == '"') {
      inQuotes = !inQuotes;
    } else if (character == '\n' || (character == ' ' && !inQuotes)) {
      words.emplace_back();
    } else {
      words.back() += character;
    }
  }
  // Runs of spaces leave empty words, which are dropped here, and so is an empty pair of quotes.
  std::erase(words, "");
  return words;
}

void ConsoleController::runCommandString(std::string_view commandString) {
  appendLogLine(fmt::format("$ {}", commandString));
  const std::vector<std::string> words = parseArguments(commandString);
  if (words.empty()) return appendLogLine(fmt::format("Unable to process command '{}'", commandString));
  runCommand(Lowercase(words.front()), {words.begin() + 1, words.end()});
}

void ConsoleController::runCommand(const std::string& word, std::vector<std::string> arguments) {
  const auto found = std::ranges::find(commands, word, &CommandRegistration::command);
  if (found == commands.end()) return appendLogLine(fmt::format("Unknown command '{}', type 'help' for list.", word));
  if (!found->handler) return appendLogLine(fmt::format("Unable to process command '{}', handler was null.", word));

  // Set before the handler runs, so a refused command counts too, while an unknown word does not.
  RoomTemplates::instance->console_used = true;
  try {
    found->handler(CommandCall(*this, std::move(arguments)));
  } catch (const CommandRefusal& refusal) {
    appendLogLine(refusal.what());
  }
}

void ConsoleController::appendLogLine(std::string line) {
  Log::Info("{}", line);
  // Makes room first, so the log stays within 30 entries; one entry may itself hold several lines.
  if (scrollback.size() >= kScrollbackSize) scrollback.erase(scrollback.begin());
  scrollback.push_back(std::move(line));
  logChanged(scrollback);
}

}  // namespace kessfall
