/*
 * Helpers that scenes call to cover a figure's arrival, move it a frame at a time, and learn
 * whether the scene may run at all.
 */
#include "events/kit/staging.h"

#include "creatures/zrn106.h"
#include "facility/level_object.h"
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
  // At a speed of 3, a frame of 0.02 seconds moves the body 0.06 units. The distance is measured
  // after that, so a loop sees the arrival at once.
  body.SetPosition(MoveTowards(body.Position(), goal.Position(), speed * Time::Delta()));
  return Distance(body.Position(), goal.Position());
}

std::vector<int> ProgressOfOtherCopies(const LevelObject& room) {
  std::vector<int> progress;
  for (const Ref<GameObject>& copy : FindAllWithTag(room.Owner().Tag(), Inactive::kInclude)) {
    // Skips the copy that the room itself belongs to.
    if (!room.Owner().IsWithin(*copy)) progress.push_back(copy->GetComponent<LevelObject>()->EventState);
  }
  return progress;
}

Ref<ZRN106AI> FindWaiting106() {
  const Ref<ZRN106AI> creature = FindComponent<ZRN106AI>();
  return creature && !creature->gotoplayer && !creature->captured ? creature : nullptr;
}

}  // namespace kessfall
