/*
 * Commands for what the player sees and hears: brightness, fog, the frame counter, sounds, and a
 * report on the model in the middle of the screen. Called without a value, brightness and fog
 * print their current settings.
 */
#include "interface/console/commands.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "player/view/screen_brightness.h"
#include "shell/settings/settings.h"

namespace kessfall::console {
namespace {

/// Twice the brightest that the settings and night vision give together.
constexpr float kBrightest = 16;
/// Far beyond the far plane.
constexpr float kFarthestFog = 1000;

}  // namespace

void brightness(const CommandCall& call) {
  ScreenBrightness& screen = Need(FindComponent<ScreenBrightness>(), "Camera");
  if (call.Count() == 0) return call.Print("Brightness value: {}", screen.brightness);
  screen.brightness = call.GroupedNumber(0, 0, kBrightest);
}

void cameraFog(const CommandCall& call) {
  Atmosphere& air = Atmosphere::Current();
  if (call.Count() == 0) return call.Print("FOG near value: {}, far value: {}", air.fogStart, air.fogEnd);
  const float start = call.GroupedNumber(0, 0, kFarthestFog);
  // One number changes the start alone. The start is written last, so if reading the second number
  // throws, both ends stay as they were.
  if (call.Count() > 1) air.fogEnd = call.GroupedNumber(1, 0, kFarthestFog);
  air.fogStart = start;
}

void cameraPick(const CommandCall& call) {
  // The middle of the screen in whole pixels: a width of 1365 halves to 682.5 and becomes 682.
  const Camera::Ray ray = Need(Camera::Main(), "Camera").ScreenRay(glm::floor(Input::ScreenSize() / 2.0f));
  const auto hit = Physics::Raycast(ray.origin, ray.direction);
  if (!hit) return;
  // Takes the name of the hit object's parent if it has one, going up one level and no further.
  const GameObject& model = hit->Object().Parent() ? *hit->Object().Parent() : hit->Object();
  const Asset<Material> material = Content::Find<Material>(hit->MaterialName());
  // Without a known material or a texture on it, the texture line is left out.
  const std::string texture = material && material->texture ? "\nModel texture: " + material->texture.Name() : "";
  call.Print("Model data:\n\nModel name: {}{}", model.Name(), texture);
}

void showfps(const CommandCall& call) {
  GameObject& counter = *Need(Settings::instance, "Frame counter").FPSCounter;
  counter.SetActive(call.Switch("FPS COUNTER", counter.IsActiveSelf()));
}

void stopsound(const CommandCall&) {
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) source->Stop();
}

}  // namespace kessfall::console
