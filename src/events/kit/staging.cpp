#include "events/kit/staging.h"

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kFlickerSeconds = 2;

}  // namespace

void FlickerLights() {
  PlayAtPlayer("SFX/Room/Intro/Light1.ogg");
  FindComponent<Blink>()->LightBlink = kFlickerSeconds;
}

float Approach(GameObject& body, const GameObject& goal, float speed) {
  body.SetPosition(MoveTowards(body.Position(), goal.Position(), speed * Time::Delta()));
  return Distance(body.Position(), goal.Position());
}

}  // namespace kessfall
