#pragma once

#include "platform/render/texture.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace kessfall {

/// Where a camera's picture goes. One with none is only there to tell what it sees.
enum class CameraOutput { kScreen, kTexture, kNone };
enum class Background { kColor, kSky };

constexpr auto EnumNames(CameraOutput) { return std::array{"screen", "texture", "none"}; }
constexpr auto EnumNames(Background) { return std::array{"color", "sky"}; }

/// What is done to the whole of a camera's picture.
struct ImageEffects {
  float brightness = 1;  ///< Scales the picture as the eye sees it; what is already bright saturates gently.
  float saturation = 1;  ///< 0 is grey.
  Color tint = kWhite;
  float vignette = 0.3f;   ///< How much of the light the corners lose.
  float blur = 0;          ///< The share of the earlier frames that stays in each new one; on the screen only.
  bool extraBlur = false;  ///< The earlier frames also go soft.

  void Describe(Fields& fields);
};

/// Looks along its object's +z.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  float fieldOfView = Lens().fieldOfView;
  float nearClip = Lens().nearClip;
  float farClip = Lens().farClip;
  Background background = Background::kColor;
  Color clearColor = kBlack;
  LayerMask layers = LayerMask::All().Without(Layer::kHidden);
  CameraOutput output = CameraOutput::kScreen;
  int priority = 0;
  Vec2 textureSize{320, 240};
  ImageEffects effects;
  Quat tilt;  ///< Turns the view but not the object, as a shake does.

  /// The camera that the screen shows: of those running, the one of the highest `priority`, and then the newest.
  static Ref<Camera> Main();

  Lens CurrentLens() const;
  View CurrentView() const { return {Position(), Owner().Rotation() * tilt, CurrentLens()}; }
  /// Whether the box is at least partly in view, walls or no walls. Works while switched off, too.
  bool Sees(const Bounds& bounds) const { return CurrentView().Sees(bounds); }
  /// In pixels from the bottom left; z is the depth, negative behind the camera.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 WorldToViewport(const Vec3& point) const { return CurrentView().ToViewport(point); }
  /// From the near plane through a pixel.
  Ray ScreenRay(const Vec2& pixel) const { return ViewportRay(pixel / PixelSize()); }
  Ray ViewportRay(const Vec2& viewport) const;

  /// For a renderer or an image to show. It follows the scene while the camera runs, and else changes on `Render`.
  const Asset<Texture>& Picture();
  /// Renews `Picture` before it is next shown, even if the camera is switched off.
  void Render() { renderRequested_ = true; }
  /// Whether `Picture` is out of date; whoever is told so must draw it.
  bool TakeRenderRequest() { return std::exchange(renderRequested_, false) || IsRunning(); }

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Vec2 PixelSize() const;

  Asset<Texture> picture_;
  bool renderRequested_ = false;
};

}  // namespace kessfall
