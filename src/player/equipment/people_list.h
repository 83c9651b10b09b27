#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The best goggles' list of people: every few seconds it pins a name on the spot where each one near stands.
class supernv : public Behaviour {
 public:
  std::vector<Ref<GameObject>> textSpawned;  ///< The labels.

  void Clear();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void updateTimer();
  void Scan();

  Asset<Template> textSpawn;
  Ref<GameObject> parent;  ///< Of the labels.
  int time = 0;            ///< Seconds until the next scan.
};

/// One label of that list.
class PersonLabel : public Behaviour {
 public:
  std::string npcName;
  Ref<GameObject> attached;  ///< Stands where the person did, and goes with the label.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void updateDistance();
};

}  // namespace kessfall
