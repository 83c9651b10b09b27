/*
 * Lists a renderer in the RenderWorld while it is enabled, and tests its bounds against the
 * cameras that show its layer.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_world.h"

namespace kessfall {

bool Renderer::IsVisible() const {
  if (!IsRunning()) return false;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(RenderWorld::Live().cameras, [&](const Camera* camera) {
    return camera->layers.Has(Owner().GetLayer()) && camera->Sees(bounds);
  });
}

void Renderer::Describe(Fields& fields) { fields.Optional("color", color); }

// An override has to call this one, as ParticleSystem does, or the renderer is missing from the
// list.
void Renderer::OnEnable() { RenderWorld::Live().renderers.Add(*this); }

void Renderer::OnDisable() { RenderWorld::Live().renderers.Remove(*this); }

}  // namespace kessfall
