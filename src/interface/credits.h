#pragma once

#include <utility>
#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

class AudioSource;
class DieScreen;

/// Rolls its widget, which hangs from the top of its parent, upwards; once it has all gone by it comes in from below.
class CreditsList : public Behaviour {
 public:
  float speed = 1;  ///< Canvas units in a second.

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<AudioSource> source;      ///< The credits' music.
  Ref<GameObject> roomsParent;  ///< The sources below it are silent meanwhile.
  bool mainMenu = true;         ///< Otherwise a touch leaves the level, through `dieScreen`.
  Ref<DieScreen> dieScreen;
  std::vector<std::pair<Ref<AudioSource>, float>> silenced_;  ///< With the volumes to give back.
};

}  // namespace kessfall
