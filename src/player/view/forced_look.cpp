/*
 * Eases rotations a little each frame: either the camera tilts towards fixed Euler angles, or the
 * player turns to face a target while the camera's own rotation returns to neutral.
 */
#include "player/view/forced_look.h"

#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {

KESSFALL_COMPONENT(LookAtSomePoint);

LookAtSomePoint& PlayerGaze() { return *FindComponent<LookAtSomePoint>(); }

void LookAtSomePoint::Describe(Fields& fields) {
  fields.Required("player", player);
  fields.Optional("speed", speed);
  fields.State("toLook", toLook);
  fields.State("offset", offset);
  fields.State("test", test);
  fields.State("worldSpace", worldSpace);
}

// It is the root that is aimed, and the eye is one above that.
void LookAtSomePoint::Start() { offset = -kUp; }

void LookAtSomePoint::Update() {
  const auto turn = [this](GameObject& object, const Quat& target) {
    // At speed 5, a frame of 0.02 s covers 0.1 of the turn still left, so the motion slows as it
    // nears its end.
    object.SetLocalRotation(Slerp(object.LocalRotation(), target, speed * Time::Delta()));
  };
  if (test) {
    turn(Owner(), Euler(offset));
  } else if (toLook) {
    worldSpace = toLook->Position() + offset;
    turn(*player, LookRotation(worldSpace - player->Position()));
    // A rotation left on the camera would add to the player's and carry the gaze past the point.
    turn(Owner(), {});
  }
}

}  // namespace kessfall
