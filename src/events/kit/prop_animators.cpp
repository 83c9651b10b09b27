/*
 * Small per-frame animators for props: one grows an object and then removes itself, one turns it
 * steadily, and one makes a lens flare flicker.
 */
#include "events/kit/prop_animators.h"

#include "platform/core/random.h"
#include "platform/render/lens_flare.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kShortestFlicker = 0.05f;
constexpr float kLongestFlicker = 0.1f;
constexpr float kDeepestDip = 0.3f;

}  // namespace

KESSFALL_COMPONENT(ScaleAnim);
KESSFALL_COMPONENT(RotateObject);
KESSFALL_COMPONENT(LightFlares);

void ScaleAnim::Describe(Fields& fields) {
  fields.Required("maxSize", maxSize);
  fields.Required("speed", speed);
}

void ScaleAnim::Update() {
  // Only x decides when growth ends. The step is a share of `maxSize` per frame: at speed 0.1 an
  // object grows from zero in about ten frames.
  if (Owner().LocalScale().x < maxSize.x) {
    Owner().SetLocalScale(Owner().LocalScale() + maxSize * speed);
  } else {
    Destroy(this);
  }
}

void RotateObject::Describe(Fields& fields) {
  fields.Optional("x", x);
  fields.Optional("y", y);
  fields.Optional("z", z);
  fields.Optional("speed", speed);
}

void RotateObject::Update() { Owner().Rotate(Vec3(x, y, z) * speed * Time::Delta()); }

void LightFlares::Update() {
  TimeDown -= Time::Delta();
  if (TimeDown > 0) return;
  // Between 0.7 and 1, held for 0.05 to 0.1 seconds until the next draw.
  const float level = 1 - Random::Cosmetic().Range(0.0f, kDeepestDip);
  GetComponent<LensFlare>()->color = {level, level, level};
  TimeDown = Random::Cosmetic().Range(kShortestFlicker, kLongestFlicker);
}

}  // namespace kessfall
