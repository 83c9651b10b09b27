#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

class ItemScript;

/// Turns the main menu's choices into a running level, behind the loading screen.
class ZRNLoading : public Behaviour {
 public:
  Ref<GameObject> newGameObject;  ///< What only a new game has; it is switched on before the map is generated.
  Ref<GameObject> player;         ///< Filled in by the spawner.

  Ref<ItemScript> docORI, doc173;  ///< What the player starts with.

  /// The loading screen runs this, once.
  Routine Run();
  /// The last part of a restore: hangs the doors again, and lets the player and the statue go.
  Routine Load();

  void Describe(Fields& fields) override;

 private:
  static void ChooseSeed();
  static void StartSavedGame();
  Routine StartNewGame();
  void ReleasePlayer() const;
  void BuildOpeningSet();
  void BeginPlay() const;
  void BeginOpening() const;
  void BeginOutbreak() const;

  Asset<Template> openingSet;
  Ref<GameObject> intro;  ///< Its copy, in a game that begins there.
};

}  // namespace kessfall
