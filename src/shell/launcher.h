#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The launcher: the choice between the game itself and the mods window.
class FirstGameStart : public Behaviour {
 public:
  Ref<GameObject> container;  ///< The main panel.
  Ref<GameObject> ModsWindow;
  Ref<GameObject> BackButton;
  Ref<GameObject> Loading;
  Ref<GameObject> Starting;  ///< Shown alone in the first frame.
  Asset<Template> set;       ///< The room behind the choices, made once the first frame is on the screen.

  void Mods() { ShowMods(true); }
  void Back() { ShowMods(false); }
  /// Goes on to the game.
  void Original();
  void OpenMapEditor();
  void Exit();

  void Describe(Fields& fields) override;

 private:
  void Start() override { StartRoutine(ShowChoices()); }
  /// A software renderer takes seconds to ready the set on its first run, and the window would stay blank till then.
  Routine ShowChoices();
  void ShowMods(bool shown);
  void LoadScene();
};

/// In place of the launcher, for a build that should go straight to the game.
class PreGameLoading : public Behaviour {
 private:
  void Start() override;
};

}  // namespace kessfall
