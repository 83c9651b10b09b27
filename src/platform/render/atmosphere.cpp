/*
 * Chooses the atmosphere in force and lists the fields that can be set for it and its sky.
 * Components join the render world's list while enabled, and the current one is read from the end
 * of that list.
 */
#include "platform/render/atmosphere.h"

#include "platform/render/render_world.h"

namespace kessfall {

KESSFALL_COMPONENT(Atmosphere);

void Sky::Describe(Fields& fields) {
  fields.Optional("zenith", zenith);
  fields.Optional("horizon", horizon);
  fields.Optional("horizonHeight", horizonHeight);
  fields.Optional("cloudColor", cloudColor);
  fields.Optional("clouds", clouds);
}

Atmosphere& Atmosphere::Current() {
  RenderWorld& world = RenderWorld::Live();
  const auto& running = world.atmospheres;
  // The last entry wins, and when it is disabled the one before it takes over. With none running,
  // the world's default stands in, so callers always get an atmosphere.
  return running.begin() == running.end() ? world.defaultAtmosphere : **std::prev(running.end());
}

void Atmosphere::Describe(Fields& fields) {
  fields.Optional("fog", fog);
  fields.Optional("fogColor", fogColor);
  fields.Optional("fogStart", fogStart);
  fields.Optional("fogEnd", fogEnd);
  fields.Optional("ambient", ambient);
  fields.Optional("sky", sky);
}

void Atmosphere::OnEnable() { RenderWorld::Live().atmospheres.Add(*this); }

void Atmosphere::OnDisable() { RenderWorld::Live().atmospheres.Remove(*this); }

}  // namespace kessfall
