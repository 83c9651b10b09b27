#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Keeps a free statue in the game: once the player has left it far behind, it turns up near them again.
class ZRN173Teleport : public Behaviour {
 private:
  void Start() override;
  void Check();
};

/// For a room's event, to put the statue on its mark.
class ZRN173TeleportTarget : public Behaviour {
 public:
  /// Sets it free there; with `rotate` it also faces as the point does.
  void Teleport(const Ref<GameObject>& point, bool rotate);
};

}  // namespace kessfall
