#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/label.h"

namespace kessfall {

class DoorScript;

/// The overlay on which the player types a door's code. Activating its object opens it, and stops the game.
class KeyPadHUD : public Behaviour {
 public:
  Ref<DoorScript> door;
  std::string keyCode;  ///< What has been typed.

  void Button(const std::string& key);
  void Clear();
  void Enter();
  void Exit();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;
  void SetTyped(std::string typed);
  void ShowEntry(bool shown) const;
  bool IsAccepted() const;
  Routine AccessDeniend();

  Ref<Label> text;
  Ref<GameObject> textObject;    ///< The typed digits.
  Ref<GameObject> codeObject;    ///< The field that they stand in.
  Ref<GameObject> deniedObject;  ///< Blinks in place of both after a wrong code.
};

}  // namespace kessfall
