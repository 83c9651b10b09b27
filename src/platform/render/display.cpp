/*
 * Joins the window, the painter and the running scene. For each frame it picks a viewpoint, from
 * the main camera or the free one, and hands it to the painter together with the UI's picture.
 * `Prepare` walks the world's renderers by serial number, so that each call rehearses only those
 * added since the last.
 */
#include "platform/render/display.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/gl/painter.h"
#include "platform/render/lens_flare.h"
#include "platform/render/particle_system.h"
#include "platform/render/png.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace kessfall {
namespace {

/// How far a free camera sees in a scene that has no camera of its own.
constexpr float kFreeFarClip = 400;

// `Prepare` casts what it finds under these types to `Renderer` unchecked, so each must derive
// from it. A type left out is not rehearsed.
const std::type_index kRendererTypes[] = {typeid(MeshRenderer), typeid(SkinnedMeshRenderer), typeid(SpriteRenderer),
                                          typeid(ParticleSystem), typeid(LensFlare)};

// The free camera replaces only the place, rotation and field of view; the rest comes from the
// main camera, or from a default one. With neither camera there is no viewpoint, but `Draw` still
// passes on the UI.
std::optional<Viewpoint> ChooseViewpoint(const std::optional<FreeCamera>& free) {
  const Ref<Camera> main = Camera::Main();
  if (!free) return main ? std::optional(Viewpoint(*main)) : std::nullopt;

  Camera standIn;
  standIn.farClip = kFreeFarClip;
  const Camera& camera = main ? *main : standIn;
  Lens lens = camera.CurrentLens();
  lens.fieldOfView = free->fieldOfView;
  return Viewpoint(camera, View(free->position, free->rotation, lens));
}

}  // namespace

Display::Display(const WindowOptions& options) : window_(options), painter_(std::make_unique<gl::Painter>()) {
  FollowWindow();
  Screen::Live().SetCapture([this] {
    Draw();
    return EncodePng(ReadPixels());
  });
}

// The capture callback holds `this`, so it must not outlive the display.
Display::~Display() { Screen::Live().SetCapture(nullptr); }

void Display::FollowWindow() { Screen::Live().Resize(window_.Size()); }

void Display::Prepare() {
  std::vector<const Renderer*> renderers;
  for (const std::type_index type : kRendererTypes) {
    const World::ComponentList& all = World::Live().ByType(type);
    for (auto next = all.upper_bound(preparedUpTo_); next != all.end(); ++next) {
      renderers.push_back(static_cast<const Renderer*>(next->second));
    }
  }
  // The maximum below needs at least one renderer.
  if (renderers.empty()) return;
  preparedUpTo_ = std::ranges::max(renderers, {}, &Renderer::Serial)->Serial();
  std::vector<Bounds> pictureReach;
  // Goes through all cameras, not just new ones: a new renderer may stand within reach of an old
  // camera.
  for (const auto& [serial, component] : World::Live().ByType(typeid(Camera))) {
    const auto& camera = static_cast<const Camera&>(*component);
    if (camera.output == CameraOutput::kTexture) {
      pictureReach.push_back(Bounds::Around(camera.Position(), Vec3(2 * camera.farClip)));
    }
  }
  painter_->Rehearse(renderers, pictureReach);
}

void Display::WatchStates() { painter_->States().Start(); }

NewStates Display::TakeNewStates() {
  gl::DrawStates& states = painter_->States();
  return {states.TakeNew(), states.TakeRehearsed()};
}

DrawCounts Display::Draw() { return painter_->Draw(ChooseViewpoint(freeCamera), Ui::Live().Draw()); }

void Display::Finish() { glFinish(); }

Texture Display::ReadPixels() { return gl::ReadPixels(gl::WindowTarget()); }

}  // namespace kessfall
