#include "platform/render/gl/painter.h"

#include "platform/render/render_world.h"
#include "platform/render/screen.h"

namespace kessfall::gl {

DrawCounts Painter::Draw(const std::optional<Viewpoint>& viewpoint) {
  if (viewpoint) {
    DrawWorld(*viewpoint);
  } else {
    WindowTarget().Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return device_.EndFrame();
}

void Painter::DrawWorld(const Viewpoint& viewpoint) {
  const DrawQueue queue = scene_.Gather(viewpoint);
  for (const DrawItem& item : queue.Items()) RenewPicture(item.surface.texture);

  const ScreenSettings& settings = Screen::Settings();
  const Target window = WindowTarget();
  const glm::ivec2 size = glm::max(glm::roundEven(Vec2(window.size) * Clamp01(settings.resolutionScale)), 1.0f);
  if (settings.samples == 0 && size == window.size) return scene_.Draw(viewpoint, queue, window);

  const Target world = Offscreen::Ensure(world_, {.size = size, .depth = settings.samples == 0}).AsTarget();
  if (settings.samples > 0) {
    const Target multisampled =
        Offscreen::Ensure(multisampled_, {.size = size, .depth = true, .samples = settings.samples}).AsTarget();
    scene_.Draw(viewpoint, queue, multisampled);
    Copy(multisampled, world);
  } else {
    scene_.Draw(viewpoint, queue, world);
  }
  Copy(world, window);
}

void Painter::RenewPicture(const Asset<Texture>& texture) {
  const Ref<Camera> camera = texture ? RenderWorld::Live().CameraOf(*texture) : nullptr;
  if (!camera || !camera->TakeRenderRequest()) return;
  const Viewpoint viewpoint(*camera);
  scene_.Draw(viewpoint, scene_.Gather(viewpoint), device_.TargetOf(texture), texture);
}

}  // namespace kessfall::gl
