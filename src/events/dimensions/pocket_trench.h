#pragma once

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class Camera;

/// The pocket dimension's trench, on while the player is in it. Something vast keeps flying over, and hurts whoever
/// it finds outside this object's trigger volume.
class PDtrenches : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPlayerEnter() override { canLook = false; }
  void OnPlayerExit() override { canLook = true; }

  void Fly(float playerZ);
  void SeizeView();
  void ReleaseView();

  Ref<GameObject> plane;
  Ref<GameObject> spawn, move;  ///< Where a pass begins and ends.
  Ref<AudioSource> source;
  float speed = 0;
  float next = 0;       ///< Seconds until the next pass.
  bool canLook = true;  ///< The player is in the open.
  Ref<Camera> camera_;
};

}  // namespace kessfall
