#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/label.h"

namespace kessfall {

/// The main menu: its windows, the choices for a new game, and the list of saves.
class GameStart : public Behaviour {
 public:
  enum Window { kMain, kNewGame, kLoadGame, kSettings, kCredits, kWindowCount };

  std::array<Ref<GameObject>, kWindowCount> Windows;

  Ref<InputField> Name;  ///< Of the new game's save.
  Ref<InputField> mapSeed;
  Ref<Toggle> intro;
  std::array<Ref<Toggle>, 3> diff;  ///< Safe, Euclid and Keter, in a group that keeps exactly one on.
  Ref<Label> diffDesc;

  Asset<Template> LoadPanel;  ///< A row of the list of saves.
  Ref<GameObject> loadParent;
  Ref<GameObject> noSavesFound;
  Ref<GameObject> loadFailure;  ///< Says why the player is back in the list.

  void WindowActive(int index);
  void NewGame();
  void LoadGame();
  void SettingsMenu() { WindowActive(kSettings); }
  void Credits() { WindowActive(kCredits); }
  void Back() { WindowActive(kMain); }
  void Exit();

  /// Starts a game with what the new-game window holds.
  void New();
  void LoadSave(const std::string& fileName);
  void DeleteSave(const std::string& fileName);

  /// A game has been chosen, and its loading screen is about to show.
  bool IsLeaving() const { return IsInvoking(&GameStart::LoadScene); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void DescribeDifficulty();
  void AddSaveRow(const std::string& fileName);
  void Leave();
  void LoadScene();

  std::vector<Ref<GameObject>> listPanels;
};

}  // namespace kessfall
