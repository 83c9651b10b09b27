// What lets 372, 096, 966 and 860 loose.
#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The chamber of 372. Whoever has been in it is followed from then on.
class roompj : public PlayerTrigger {
  void OnPlayerEnter() override;
};

/// The corner where 096 sits, unless the level has one already.
class lockroom2 : public Behaviour {
  void Start() override;
};

/// The lights fail at the player's first visit, and when they come back the 966s are there.
class room966 : public Behaviour {
 public:
  Ref<LevelObject> lo;
  Asset<Template> zrn966;
  std::vector<Ref<GameObject>> points;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
};

/// Switched on while the player is in the forest. After a while, it sets 860 on them from the farther end.
class room860forest : public Behaviour {
 public:
  Ref<GameObject> forestMonster;

  void spawnMonster();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
