#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"

namespace kessfall {

class InputField;
class Label;

/// A prompt at F3 for a scene that has no pause menu. It owns the time scale, so it has no place in a level.
class Console : public Behaviour {
 public:
  void RunCommand();
  void WriteLine(std::string_view text) const;

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<GameObject> console;  ///< The panel.
  Ref<InputField> field;
  Ref<Label> WriteLineTEXT;
  bool opened = false;
};

}  // namespace kessfall
