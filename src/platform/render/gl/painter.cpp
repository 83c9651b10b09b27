#include "platform/render/gl/painter.h"

#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace kessfall::gl {
namespace {

/// Less blur than this can't be seen, and isn't paid for.
constexpr float kLeastBlur = 0.03f;

/// Like the texture that a camera draws into, as far as the shaders can tell.
const Offscreen::Format kPictureFormat{.size = {16, 16}, .depth = true};

/// For every picture. A software driver compiles a shader anew for another test, so the rehearsal tests alike.
void SetDepthTest() { glDepthFunc(GL_LEQUAL); }

/// `colour` may be left as it was when the sky will cover every pixel that nothing else does.
void Clear(const Target& target, bool colour = true) {
  target.Bind();
  glDepthMask(true);
  SetDepthTest();
  glClearColor(0, 0, 0, 1);
  glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
}

bool IsPowerOfTwo(int size) { return size > 0 && (size & (size - 1)) == 0; }

bool IsPlain(const Viewpoint& viewpoint, const Color& color) {
  return viewpoint.background == Background::kColor && viewpoint.clearColor.WithAlpha(1) == color.WithAlpha(1);
}

}  // namespace

DrawCounts Painter::Draw(const std::optional<Viewpoint>& viewpoint, const UiPicture& ui) {
  for (const DrawBatch& batch : ui.overlay.batches) RenewPicture(batch.texture);
  viewpoint ? DrawScreen(*viewpoint, ui) : Clear(WindowTarget());
  ui_.DrawOverlay(ui, WindowTarget());
  layouts_.DropExpired();
  return device_.EndFrame();
}

void Painter::Rehearse(const std::vector<const Renderer*>& renderers, std::span<const Bounds> pictureReach) {
  device_.SetRehearsing(true);
  DrawQueue queue = DrawQueue::ForRehearsal(layouts_);
  for (const Renderer* renderer : renderers) renderer->Guard([&] { renderer->Submit(queue); });
  surfaces_.Load(queue);
  const auto rehearseIn = [&](const Target& target, std::span<const DrawItem> items) {
    const Picture picture(Viewpoint(Camera(), queue.CurrentView()), target);
    picture.target.Bind();
    SetDepthTest();
    surfaces_.Rehearse(items, picture);
    // Whatever the renderers, a picture may come to show the sky or a place's plain colour; a pixel of it will do.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    sky_.Draw(picture);
    glDisable(GL_SCISSOR_TEST);
  };
  const Target world = WorldTarget(false);
  rehearseIn(world, queue.Items());
  // A camera draws into a texture without samples, whose colours are laid out unlike the window's. A software driver
  // compiles its shaders again for a target of another format, which would hold up the frame in which a monitor first
  // comes into view. That costs as long again as the world, so it is done only for what a camera may see.
  if (Screen::Settings().samples > 0 || world.framebuffer == WindowTarget().framebuffer) {
    std::vector<DrawItem> seen;
    for (const DrawItem& item : queue.Items()) {
      const bool moves = !item.mesh || item.firstVertex >= 0;
      if (moves ||
          std::ranges::any_of(pictureReach, [&](const Bounds& reach) { return reach.Intersects(item.bounds); })) {
        seen.push_back(item);
      }
    }
    if (!seen.empty()) rehearseIn(Offscreen::Ensure(rehearsal_, kPictureFormat).AsTarget(), seen);
  }
  RehearseBlur();
  device_.EndFrame();
  device_.SetRehearsing(false);
}

void Painter::RehearseBlur() {
  // The blur reads the world's picture in a texture that only a blurred frame draws it into. Stand-ins of a pixel or
  // so will do, as a software driver tells textures apart by their format and by which sides are powers of two.
  const Formats blurred = WorldFormats(true);
  const glm::ivec2 size = blurred.picture.value().size;
  const glm::ivec2 standIn(IsPowerOfTwo(size.x) ? 1 : 3, IsPowerOfTwo(size.y) ? 1 : 3);
  Offscreen::Format world = *blurred.picture;
  world.size = standIn;
  const Target frame = Offscreen::Ensure(blurRehearsal_.world, world).AsTarget();
  // Copies too have shaders of their own in a software driver, for each pair of formats and for stretching or not.
  if (blurred.samples) {
    Offscreen::Format samples = *blurred.samples;
    samples.size = standIn;
    Copy(Offscreen::Ensure(blurRehearsal_.samples, samples).AsTarget(), frame);
  }
  const Target mixed = blur_.Rehearse(*blurRehearsal_.world);
  Target window = WindowTarget();
  window.size = size == window.size ? standIn : standIn + 1;
  Copy(mixed, window);
}

DrawQueue Painter::Gather(const Viewpoint& viewpoint) {
  const Atmosphere& atmosphere = Atmosphere::Current();
  const bool fogHidesAll = atmosphere.fog && IsPlain(viewpoint, atmosphere.fogColor);
  DrawQueue queue(viewpoint.view, fogHidesAll ? atmosphere.fogEnd : kInfinity, layouts_);
  for (const Renderer* renderer : RenderWorld::Live().renderers) {
    if (viewpoint.layers.Has(renderer->Owner().GetLayer())) renderer->Guard([&] { renderer->Submit(queue); });
  }
  queue.CullHidden();
  queue.Sort();
  return queue;
}

void Painter::DrawScreen(const Viewpoint& viewpoint, const UiPicture& ui) {
  const DrawQueue queue = Gather(viewpoint);
  for (const DrawItem& item : queue.Items()) RenewPicture(item.surface.texture);

  const bool blurred = viewpoint.effects.blur >= kLeastBlur;
  const Target drawn = WorldTarget(blurred);
  DrawWorld(Picture(viewpoint, drawn), queue, ui);
  const Target window = WindowTarget();
  if (drawn.framebuffer == window.framebuffer) return;

  if (multisampled_ && !world_) {
    while (glGetError() != GL_NO_ERROR) {
    }
    Copy(drawn, window);
    // A driver may refuse it after all, and then the picture goes by way of a texture from the next frame on.
    if (glGetError() != GL_NO_ERROR) resolvesIntoWindow_ = false;
    return;
  }
  if (multisampled_) Copy(drawn, world_->AsTarget());
  Copy(blurred ? blur_.Accumulate(*world_, viewpoint.effects) : world_->AsTarget(), window);
}

void Painter::DrawWorld(const Picture& picture, const DrawQueue& queue, const UiPicture& ui) {
  const Lighting lighting(picture.viewpoint.view);
  const bool skyShows = !IsPlain(picture.viewpoint, kBlack);
  Clear(picture.target, !skyShows);
  surfaces_.Load(queue);
  surfaces_.Draw(queue.SolidItems(), picture, lighting);
  if (skyShows) sky_.Draw(picture);
  ui_.DrawInWorld(ui, picture);
  surfaces_.Draw(queue.BlendedItems(), picture, lighting);
}

void Painter::RenewPicture(const Asset<Texture>& texture) {
  const Ref<Camera> camera = texture ? RenderWorld::Live().CameraOf(*texture) : nullptr;
  if (!camera || !camera->TakeRenderRequest()) return;
  const Viewpoint viewpoint(*camera);
  DrawQueue queue = Gather(viewpoint);
  // No texture can be read while it is drawn into.
  queue.RemoveItemsThatShow(texture);
  DrawWorld(Picture(viewpoint, device_.TargetOf(texture)), queue, {});
}

Painter::Formats Painter::WorldFormats(bool blurred) const {
  const ScreenSettings& settings = Screen::Settings();
  const Target window = WindowTarget();
  const glm::ivec2 size = glm::max(glm::roundEven(Vec2(window.size) * Clamp01(settings.resolutionScale)), 1.0f);
  Formats formats;
  if (settings.samples > 0) {
    // The samples can be averaged straight into the window, if it is of the same size and format; a copy of the whole
    // picture costs a software renderer about as much as a wall that fills it.
    const GLenum color = resolvesIntoWindow_ ? WindowColorFormat() : GL_NONE;
    if (color == GL_NONE || blurred || size != window.size) {
      formats.picture = {.size = size, .color = color == GL_NONE ? GL_RGBA8 : color};
    }
    formats.samples = {.size = size,
                       .color = formats.picture ? formats.picture->color : color,
                       .depth = true,
                       .samples = settings.samples};
  } else if (size != window.size || blurred) {
    formats.picture = {.size = size, .depth = true};
  }
  return formats;
}

Target Painter::WorldTarget(bool blurred) {
  const Formats formats = WorldFormats(blurred);
  if (formats.picture) {
    Offscreen::Ensure(world_, *formats.picture);
  } else if (formats.samples) {
    world_.reset();
  }
  if (formats.samples) return Offscreen::Ensure(multisampled_, *formats.samples).AsTarget();
  multisampled_.reset();
  return formats.picture ? world_->AsTarget() : WindowTarget();
}

}  // namespace kessfall::gl
