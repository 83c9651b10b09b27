/*
 * Turns mouse movement into a yaw of the character and a pitch of the camera, kept as two target
 * rotations that live on between calls. LookRotation adds to a forced look while the camera's
 * LookAtSomePoint has a target, and otherwise steers freely; it settles the cursor lock last. Init
 * must come first, as it reads both rotations and finds the LookAtSomePoint that LookRotation
 * uses.
 */
#include "player/mouse_look.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "player/view/forced_look.h"

namespace kessfall {
namespace {

/// Of a rotation about x alone; unlike an Euler angle, it goes on past the vertical.
float PitchOf(const Quat& rotation) { return DeltaAngle(0, glm::degrees(2 * std::atan2(rotation.x, rotation.w))); }

}  // namespace

void MouseLook::Describe(Fields& fields) {
  fields.Optional("XSensitivity", XSensitivity);
  fields.Optional("YSensitivity", YSensitivity);
  fields.Optional("clampVerticalRotation", clampVerticalRotation);
  fields.Optional("MinimumX", MinimumX);
  fields.Optional("MaximumX", MaximumX);
  fields.Optional("smooth", smooth);
  fields.Optional("smoothTime", smoothTime);
  fields.Optional("lockCursor", lockCursor);
  fields.State("canLock", canLock);
  fields.State("m_cursorIsLocked", m_cursorIsLocked);
  fields.State("m_CharacterTargetRot", m_CharacterTargetRot);
  fields.State("m_CameraTargetRot", m_CameraTargetRot);
}

void MouseLook::Init(const GameObject& character, const GameObject& camera) {
  m_CharacterTargetRot = character.LocalRotation();
  m_CameraTargetRot = camera.LocalRotation();
  point = camera.GetComponent<LookAtSomePoint>();
}

void MouseLook::LookRotation(GameObject& character, GameObject& camera) {
  const Vec2 turn(Input::GetAxis(Axis::kMouseX) * XSensitivity, -Input::GetAxis(Axis::kMouseY) * YSensitivity);
  if (point->toLook) {
    AddToForcedLook(character, camera, turn);
  } else {
    LookFreely(character, camera, turn);
  }
  if (lockCursor) UpdateCursorLock();
}

void MouseLook::AddToForcedLook(GameObject& character, GameObject& camera, const Vec2& turn) {
  // Without mouse movement on an axis, its target is read back from the object and so keeps up
  // with whatever else turns it.
  m_CharacterTargetRot = turn.x == 0 ? character.LocalRotation() : m_CharacterTargetRot * Yaw(turn.x);
  m_CameraTargetRot = turn.y == 0 ? camera.LocalRotation() : m_CameraTargetRot * Euler(turn.y, 0, 0);
  // Zeroing the third angle keeps roll out of the body.
  character.SetLocalRotation(Euler(ToEuler(m_CharacterTargetRot) * Vec3(1, 1, 0)));
  camera.SetLocalRotation(m_CameraTargetRot);
}

void MouseLook::LookFreely(GameObject& character, GameObject& camera, const Vec2& turn) {
  const bool upright = m_CharacterTargetRot.x == 0 && m_CharacterTargetRot.z == 0;
  // A forced look can leave the body pitched; only its yaw is carried over into free looking.
  if (!upright) m_CharacterTargetRot = Yaw(ToEuler(m_CharacterTargetRot).y);
  if (turn.x != 0) m_CharacterTargetRot = glm::normalize(m_CharacterTargetRot * Yaw(turn.x));
  const float pitch = PitchOf(m_CameraTargetRot) + turn.y;
  // Built from pitch alone, which drops any yaw or roll. With the default limits, 85 degrees plus
  // a turn of 10 gives 95, held at 90.
  m_CameraTargetRot = Euler(clampVerticalRotation ? glm::clamp(pitch, MinimumX, MaximumX) : pitch, 0, 0);

  const auto follow = [this](GameObject& object, const Quat& target) {
    // At a smoothTime of 5, a frame of 0.02 s covers a tenth of the turn that is left.
    object.SetLocalRotation(smooth ? Slerp(object.LocalRotation(), target, smoothTime * Time::Delta()) : target);
  };
  follow(character, m_CharacterTargetRot);
  follow(camera, m_CameraTargetRot);
}

void MouseLook::UpdateCursorLock() {
  // A click on a menu never gets here, so a pause itself renews the lock for when play goes on.
  const bool paused = Time::Scale() == 0;
  if (Input::KeyUp(Key::kEscape) && !escapeEndedPause_) {
    m_cursorIsLocked = false;
  } else if (Input::PointerUp() || paused) {
    m_cursorIsLocked = true;
  }
  // Set after the test above, so the frame in which Escape is let go still sees the flag from the
  // frame before.
  escapeEndedPause_ = paused || (escapeEndedPause_ && Input::KeyHeld(Key::kEscape));
  Input::SetCursorLocked(m_cursorIsLocked && !paused && canLock);
}

}  // namespace kessfall
