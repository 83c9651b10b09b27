#pragma once

#include "interface/console/controller.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class InputField;
class Label;

/// The console's window, inside the pause menu.
class ConsoleView : public Behaviour {
 public:
  ConsoleController console;
  bool OPEN = false;

  /// Runs the input line, and empties it.
  void runCommand();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { setVisibility(false); }

  void setVisibility(bool visible);
  void ShowLog(const std::vector<std::string>& lines) const;

  Ref<GameObject> viewContainer;
  Ref<Label> logTextArea;
  Ref<InputField> inputField;
};

}  // namespace kessfall
