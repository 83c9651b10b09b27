#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// Shows what a camera sees. The computer's face flashes on it now and then, and while the coffin's camera is feeding
/// the monitors, it takes hold of whoever keeps watching and kills them.
class CameraMonitor : public Behaviour {
 public:
  float itemState = 0;        ///< For how many seconds the player has been staring.
  bool ignoreZRN895 = false;  ///< On a circuit of its own, which neither the computer nor the coffin reaches.

  /// The screen is in view, and nothing stands between it and the player.
  bool SeePlayer() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void miniUpdate();
  void RenewPicture();
  void MaybeFlash079();
  void hide079() { mesh->texture = cameraSprite; }
  void TakeHoldOfTheWatcher();
  void Torment();
  /// Gives the player back their eyes and their pulse, if it has taken them.
  void LetGo();

  Ref<Camera> cam;
  Ref<MeshRenderer> mesh;               ///< The screen.
  std::vector<Asset<Texture>> sprites;  ///< What the coffin shows.
  Asset<Texture> zrn079;                ///< The computer's face.
  std::vector<Asset<AudioClip>> zrn079clips;
  Asset<Texture> cameraSprite;  ///< The live picture.
};

}  // namespace kessfall
