#pragma once

#include "platform/scene/component.h"

namespace kessfall {

class LookAtSomePoint;

/// Turns the body left and right and the camera up and down, and keeps the cursor locked during play.
class MouseLook {
 public:
  float XSensitivity = 2;  ///< Degrees for each unit of the look axes.
  float YSensitivity = 2;
  bool clampVerticalRotation = true;
  float MinimumX = -90;
  float MaximumX = 90;
  bool smooth = false;
  float smoothTime = 5;
  bool lockCursor = true;
  bool canLock = true;
  Quat m_CharacterTargetRot;
  Quat m_CameraTargetRot;

  /// Goes on from the way the two stand now; needed after turning the player from outside.
  void Init(const GameObject& character, const GameObject& camera);
  void LookRotation(GameObject& character, GameObject& camera);

  void Describe(Fields& fields);

 private:
  void AddToForcedLook(GameObject& character, GameObject& camera, const Vec2& turn);
  void LookFreely(GameObject& character, GameObject& camera, const Vec2& turn);
  void UpdateCursorLock();

  Ref<LookAtSomePoint> point;
  bool m_cursorIsLocked = true;
  bool escapeEndedPause_ = false;  ///< Or may be about to; letting go of it then frees nothing.
};

}  // namespace kessfall
