/*
 * Lists the enabled dimmers in the live RenderWorld and multiplies the levels of those that hold
 * an object.
 */
#include "platform/render/light_dimmer.h"

#include "platform/render/render_world.h"

namespace kessfall {

KESSFALL_COMPONENT(LightDimmer);

float LightDimmer::LevelAt(const GameObject& object) {
  float level = 1;
  for (const LightDimmer* dimmer : RenderWorld::Live().dimmers) {
    // Nested dimmers multiply: 0.5 inside 0.5 leaves 0.25. A negative level counts as 0, but one
    // above 1 brightens.
    if (dimmer->level != 1 && object.IsWithin(dimmer->Owner())) level *= std::max(dimmer->level, 0.0f);
  }
  return level;
}

void LightDimmer::Describe(Fields& fields) {
  fields.Optional("level", level);
  fields.Action("SetLevel", this, &LightDimmer::SetLevel);
}

void LightDimmer::OnEnable() { RenderWorld::Live().dimmers.Add(*this); }

void LightDimmer::OnDisable() { RenderWorld::Live().dimmers.Remove(*this); }

}  // namespace kessfall
