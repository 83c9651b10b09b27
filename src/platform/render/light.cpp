/*
 * Keeps each enabled light in the live RenderWorld's list, from which Lighting gathers its sources
 * for a view.
 */
#include "platform/render/light.h"

#include "platform/render/render_world.h"

namespace kessfall {

KESSFALL_COMPONENT(Light);

void Light::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("intensity", intensity);
  fields.Optional("range", range);
  fields.Optional("spotAngle", spotAngle);
  fields.Optional("directional", directional);
  fields.Optional("dynamic", dynamic);
}

void Light::Validate() const {
  // LightFalloff divides by the square of the range, so 0 would leave it without a usable result.
  if (range <= 0) throw std::runtime_error("range must be above 0");
}

void Light::OnEnable() { RenderWorld::Live().lights.Add(*this); }

void Light::OnDisable() { RenderWorld::Live().lights.Remove(*this); }

}  // namespace kessfall
