#include "platform/render/display.h"

#include "platform/render/gl/painter.h"
#include "platform/render/png.h"
#include "platform/render/screen.h"

namespace kessfall {
namespace {

/// How far a free camera sees in a scene that has no camera of its own.
constexpr float kFreeFarClip = 400;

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

Display::~Display() { Screen::Live().SetCapture(nullptr); }

void Display::FollowWindow() { Screen::Live().Resize(window_.Size()); }

DrawCounts Display::Draw() { return painter_->Draw(ChooseViewpoint(freeCamera)); }

void Display::Finish() { glFinish(); }

Texture Display::ReadPixels() { return gl::ReadPixels(gl::WindowTarget()); }

}  // namespace kessfall
