// Things that have moved when the player opens their eyes. They only answer to a blink made on purpose.
#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The typing pool's duck, which is somewhere else each time.
class room2offices2 : public Behaviour {
 public:
  std::vector<Ref<GameObject>> ducks;  ///< One of them shows.

  void Describe(Fields& fields) override { fields.Required("ducks", ducks); }

 private:
  void Update() override;
  void SpawnRandomDuck() const;
};

/// The camera in the mainframe's hall, which has turned to the player.
class room3servers : public Behaviour {
  void Update() override;
};

}  // namespace kessfall
