#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

class AchievementsMenu;
class Button;
class Label;

/// Stops the game for as long as its object is active.
class PauseMenu : public Behaviour {
 public:
  void Resume() { Owner().SetActive(false); }
  void Save();
  void Load();
  void Exit();
  void Console();
  void SettingsMenu();
  /// From the settings or the console to the main panel.
  void Return();
  void Achievements();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowMainPanel(bool shown) const;
  void ShowSaveCaption(std::string_view key, Color color) const;
  /// Writes the save, and says on the save button how that went.
  bool WriteSave() const;
  /// Nobody sits out a creature's visit in here.
  Routine StopHiding();

  Ref<GameObject> Main;  ///< The panel with the menu's entries.
  Ref<Label> desc;       ///< The difficulty, the save's name and the seed.
  Ref<Label> save;       ///< The save button's caption.
  Ref<Button> loadButton_;
  Ref<Button> consoleButton;
  Ref<GameObject> consoleView;
  Ref<GameObject> returnButton;  ///< Leaves the console.
  Ref<AchievementsMenu> achievements;
  bool warnedOfFailedSave_ = false;  ///< The next press of the exit leaves, saved or not.
};

/// Opens the pause menu at the Escape key, and when the window loses the focus.
class PauseButton : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<GameObject> PauseMenu;
  std::vector<Ref<GameObject>> yieldsTo_;  ///< The screens that it doesn't open over.
};

}  // namespace kessfall
