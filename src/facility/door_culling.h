#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// On the player: keeps the doors between rooms switched off while they are far away.
class Enable_Disable : public Behaviour {
 public:
  std::vector<Ref<GameObject>> doors;

  /// Switches each door by its distance. Whatever moves the player far calls this at once.
  void Check();
  /// Lists the doors anew in two seconds.
  void updateObjects();
  /// Lists the doors anew.
  void updList();

  /// These clear the facility away for good, but for the room of gate B or of gate A, and then remove this component.
  void EXIT1() { ClearAllBut("exit1"); }
  void gateA() { ClearAllBut("gateaentrance"); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void ClearAllBut(std::string_view roomTag);
};

/// Runs the player's `Enable_Disable::Check`.
void CullDoors();

}  // namespace kessfall
