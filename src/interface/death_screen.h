#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

class Button;
class Label;

/// Stops the game after a death, says how it came about, and offers the last save.
class DieScreen : public Behaviour {
 public:
  /// Takes a text that is already localised. A game that has reached an ending shows no death.
  void Show(const std::string& DeathMSG);
  /// If it is showing, lets the game go on.
  void Hide();
  void Load();
  void Quit();

  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> DS;  ///< The panel.
  Ref<Label> message_;
  Ref<Label> saveText_;
  Ref<Button> loadButton_;
};

}  // namespace kessfall
