/*
 * Turns a camera's settings into a lens, rays and screen positions, and gives it a texture to draw
 * into. Enabled cameras are listed in the live `RenderWorld`, where `Main` looks for the screen's.
 * The texture is made on first request and stays registered there until the camera is destroyed.
 */
#include "platform/render/camera.h"

#include "platform/render/render_world.h"
#include "platform/render/screen.h"

namespace kessfall {

KESSFALL_COMPONENT(Camera);

void ImageEffects::Describe(Fields& fields) {
  fields.Optional("brightness", brightness);
  fields.Optional("saturation", saturation);
  fields.Optional("tint", tint);
  fields.Optional("vignette", vignette);
  fields.Optional("blur", blur);
  fields.Optional("extraBlur", extraBlur);
}

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : RenderWorld::Live().cameras) {
    // With `>=`, the later in the list wins a tie: priorities 0, 5, 5 give the third.
    if (camera->output == CameraOutput::kScreen && (!main || camera->priority >= main->priority)) main = camera;
  }
  return main;
}

Lens Camera::CurrentLens() const {
  const Vec2 size = PixelSize();
  return {fieldOfView, size.x / size.y, nearClip, farClip};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Camera::Ray Camera::ViewportRay(const Vec2& viewport) const {
  const Vec3 through = CurrentView().Through(viewport);
  // The origin needs the vector's full length to land on the near plane; only the direction is
  // normalized.
  return {Position() + through * nearClip, glm::normalize(through)};
}

const Asset<Texture>& Camera::Picture() {
  if (!picture_) {
    // Settled once, with fractions dropped: a later change of `textureSize` leaves this texture as
    // it is.
    const glm::ivec2 size(textureSize);
    picture_ = Asset<Texture>::Make(Name(), {.width = size.x, .height = size.y, .repeats = false});
    RenderWorld::Live().pictureCameras_[&*picture_] = this;
  }
  return picture_;
}

void Camera::Describe(Fields& fields) {
  fields.Optional("fieldOfView", fieldOfView);
  fields.Optional("nearClip", nearClip);
  fields.Optional("farClip", farClip);
  fields.Optional("background", background);
  fields.Optional("clearColor", clearColor);
  fields.Optional("layers", layers);
  fields.Optional("output", output);
  fields.Optional("priority", priority);
  fields.Optional("textureSize", textureSize);
  fields.Optional("effects", effects);
}

void Camera::Validate() const {
  if (nearClip <= 0 || farClip <= nearClip) throw std::runtime_error("nearClip must lie between 0 and farClip");
  if (textureSize.x < 1 || textureSize.y < 1) throw std::runtime_error("textureSize must be at least one pixel");
}

void Camera::OnEnable() { RenderWorld::Live().cameras.Add(*this); }

void Camera::OnDisable() { RenderWorld::Live().cameras.Remove(*this); }

void Camera::OnDestroy() {
  // Not done in `OnDisable`, since a camera that is switched off can still be asked to renew its
  // picture.
  if (picture_) RenderWorld::Live().pictureCameras_.erase(&*picture_);
}

// A camera without output measures by the screen, too.
Vec2 Camera::PixelSize() const { return output == CameraOutput::kTexture ? textureSize : Vec2(Screen::Size()); }

}  // namespace kessfall
