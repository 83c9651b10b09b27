#pragma once

#include <string>
#include <vector>

#include "devices/refiner/recipes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class DoorScript;
class ItemScript;

/// The refining machine. Its trigger volume is the intake booth; a cycle turns what lies there into something else,
/// in the output booth. It runs on delayed calls, so that it finishes even if the room is switched off.
class ZRN914 : public Behaviour {
 public:
  int g = 2;  ///< The setting, from 0, the roughest, to 4.
  bool working = false;
  std::vector<Ref<ItemScript>> gameobjects;  ///< In the intake, in order of arrival, each once.
  Ref<GameObject> Player;                    ///< While they are in the intake.
  std::vector<Recipe> recipes;

  /// Starts a cycle, or with `start` false, ends it.
  void Use(bool start);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Start() override { SetDoorsOpen(true); }
  void SetDoorsOpen(bool open) const;
  void ShutIn();
  void Transfer();
  void Finish() { Use(false); }
  void RefineItems();
  /// The place in the output that matches this one in the intake.
  Vec3 Across(const Vec3& position) const;
  void SpawnObject(const GameObject& itemTransform, const std::string& id) const;
  void SpawnNPC(const std::string& id) const;

  Ref<AudioSource> aud;
  Ref<Animator> works;  ///< Turns the cogs.
  Ref<DoorScript> door1, door2;
  Ref<GameObject> point1;   ///< The middle of the intake's floor.
  Ref<GameObject> toSpawn;  ///< The same of the output's.
};

}  // namespace kessfall
