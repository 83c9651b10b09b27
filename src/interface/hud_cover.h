#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

class Canvas;

/// Takes the play HUD off the screen while one of the screens that stop play is up, so that no meter or marker shows
/// through their backdrops.
class HudCover : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  Routine Cover();

  std::vector<Ref<GameObject>> screens_;  ///< Any of them up covers the HUD.
  std::vector<Ref<Canvas>> hud_;
};

}  // namespace kessfall
