#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The launcher: the choice between the game itself and the mods window.
class FirstGameStart : public Behaviour {
 public:
  Ref<GameObject> container;  ///< The main panel.
  Ref<GameObject> ModsWindow;
  Ref<GameObject> BackButton;
  Ref<GameObject> Loading;

  void Mods() { ShowMods(true); }
  void Back() { ShowMods(false); }
  /// Goes on to the game.
  void Original();
  void OpenMapEditor();
  void Exit();

  void Describe(Fields& fields) override;

 private:
  void ShowMods(bool shown);
  void LoadScene();
};

/// In place of the launcher, for a build that should go straight to the game.
class PreGameLoading : public Behaviour {
 private:
  void Start() override;
};

}  // namespace kessfall
