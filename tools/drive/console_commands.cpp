#include "drive/command.h"
#include "interface/console/view.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

Json RunConsoleLine(Driver& driver, Arguments& arguments) {
  const std::string line = arguments.Rest("a console line");
  const Ref<ConsoleView> view = FindComponent<ConsoleView>(Inactive::kInclude);
  if (!view) throw std::runtime_error("no level is running");

  // Line by line, since a long answer doesn't fit the scrollback. The listener goes with its owner.
  const Ref<Component> listener = CreateObject("ConsoleListener")->AddComponent<Behaviour>();
  const auto lines = std::make_shared<Json>(Json::array());
  view->console.logChanged.Listen(*listener, [lines](const auto& log) { lines->push_back(log.back()); });
  Destroy(listener->Owner());
  view->console.runCommandString(line);
  driver.Frame();
  return {{"lines", *lines}};
}

const Commands kCommands{{"console", RunConsoleLine}};

}  // namespace
}  // namespace kessfall::drive
