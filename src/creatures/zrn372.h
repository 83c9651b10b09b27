#pragma once

#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 372, which is harmless. It comes to the player's side during a blink, and darts off when it is looked at.
class ZRN372AI : public Behaviour {
 public:
  Ref<SkinnedMeshRenderer> mesh;  ///< Switched on while it is shown.
  Vec3 randPos{0};                ///< Where it darts to.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void miniUpdate();
  void Show();
  void Hover();

  Ref<GameObject> root;  ///< The part that bobs.
};

/// One of its rustles, at the player's ear.
void PlayRustle();

}  // namespace kessfall
