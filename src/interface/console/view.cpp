/*
 * Joins the console controller to its widgets: an entered line goes to the controller, and each
 * change of its log comes back through logChanged and redraws the text. Enabling and disabling the
 * component shows and hides the container.
 */
#include "interface/console/view.h"

#include <fmt/ranges.h>

#include "platform/ui/controls/input_field.h"

namespace kessfall {

KESSFALL_COMPONENT(ConsoleView);

void ConsoleView::Describe(Fields& fields) {
  fields.Required("viewContainer", viewContainer);
  fields.Required("logTextArea", logTextArea);
  fields.Required("inputField", inputField);
  fields.State("OPEN", OPEN);
  fields.State("log", console.log());
  fields.Action("runCommand", this, &ConsoleView::runCommand);
}

void ConsoleView::Start() {
  console.logChanged.Listen(*this, [this](const std::vector<std::string>& lines) { ShowLog(lines); });
  // The listener hears only later changes, so lines logged before this point are drawn here.
  ShowLog(console.log());
}

void ConsoleView::OnEnable() {
  setVisibility(true);
  inputField->TakeFocus();
}

void ConsoleView::setVisibility(bool visible) {
  OPEN = visible;
  if (viewContainer) viewContainer->SetActive(visible);
}

void ConsoleView::ShowLog(const std::vector<std::string>& lines) const {
  logTextArea->text = fmt::to_string(fmt::join(lines, "\n"));
}

void ConsoleView::runCommand() {
  console.runCommandString(inputField->Text());
  inputField->SetText("");
}

}  // namespace kessfall
