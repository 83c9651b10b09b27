/*
 * Adds up look input per axis, averages the recent totals and applies the result on top of the
 * rotation the object started with. Building on that fixed start keeps one frame's turn from
 * compounding into the next.
 */
#include "player/view/smooth_look.h"

#include <numeric>

#include "platform/input/input.h"

namespace kessfall {

KESSFALL_COMPONENT(SmoothMouseLook);

void SmoothMouseLook::Describe(Fields& fields) {
  fields.Optional("axes", axes);
  fields.Optional("sensitivityX", horizontal_.sensitivity);
  fields.Optional("sensitivityY", vertical_.sensitivity);
  fields.Optional("minimumX", horizontal_.minimum);
  fields.Optional("maximumX", horizontal_.maximum);
  fields.Optional("minimumY", vertical_.minimum);
  fields.Optional("maximumY", vertical_.maximum);
  fields.Optional("frameCounter", frameCounter);
  fields.State("rotationX", horizontal_.rotation);
  fields.State("rotationY", vertical_.rotation);
}

float SmoothMouseLook::Swing::Add(float input, int frames) {
  rotation += input * sensitivity;
  recent.push_back(rotation);
  // Dropping one at the limit leaves at most `frames` - 1 totals, so 20 averages 19. The floor of
  // 2 keeps at least one entry, and the division below never meets a zero.
  if (std::ssize(recent) >= std::max(frames, 2)) recent.pop_front();
  const float average = std::accumulate(recent.begin(), recent.end(), 0.0f) / static_cast<float>(recent.size());
  // An average of 370 comes out as 10, and one of -370 as -10.
  return glm::clamp(std::fmod(average, 360.0f), minimum, maximum);
}

void SmoothMouseLook::Update() {
  // An axis that is left out gathers no input and stays at 0.
  const float right = axes == Axes::kVertical ? 0 : horizontal_.Add(Input::GetAxis(Axis::kMouseX), frameCounter);
  const float up = axes == Axes::kHorizontal ? 0 : vertical_.Add(Input::GetAxis(Axis::kMouseY), frameCounter);
  Owner().SetLocalRotation(startRotation_ * Euler(-up, right, 0));
}

}  // namespace kessfall
