#pragma once

#include <vector>

#include "events/kit/timeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"

namespace kessfall {

class AnimTest;
class ItemsStatus;
class LevelObject;
class LookAtSomePoint;
class ScreenBrightness;

/// The coffin of the 895 room, which upsets electronics near it. Seen through night vision it holds the gaze, darkens
/// the view and floods it with pictures, until the viewer is sick. The guard posted over it talks to a visitor who
/// comes close, and screams and falls when the visitor goes.
class room895coffin : public Behaviour {
 public:
  /// The room's `EventState`.
  enum Progress : int { kGuardStanding = 0, kGuardFallen = 1 };

  void miniUpdate();
  /// Lets the coffin take the view again.
  void cl() { canLook = true; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Overhear(float distance);
  void StopTalking();
  void TakeOrGiveBackTheView();
  void StareAtTheCoffin();
  void EndTheStare();
  void FallGuard();
  /// The brightness that the settings and the goggles give.
  void RestoreBrightness() const;
  bool LooksAtTheCoffin() const;

  Ref<ItemsStatus> items;
  Ref<GameObject> player;
  Ref<Renderer> mesh;
  Ref<ScreenBrightness> brightness;
  Ref<LookAtSomePoint> look;
  Ref<AnimTest> anim;
  float maxBrightness = 0;
  std::vector<Asset<Texture>> sprites;
  Ref<Image> render;
  Timeline time;  ///< How long the look has lasted.
  bool canLook = true;
  Ref<GameObject> coffinObject;
  Ref<GameObject> guard;
  Ref<GameObject> guardMoveTransform;
  Ref<LevelObject> lo;
  bool mustDrop = false;  ///< The guard has talked, and will scream.
  bool dropped = false;   ///< The guard has finished falling.
};

}  // namespace kessfall
