/*
 * Takes the brightness from the settings at the start, if there are any, and writes it to the
 * camera each frame; disabling puts back the neutral 1.
 */
#include "player/view/screen_brightness.h"

#include "platform/render/camera.h"
#include "shell/settings/settings.h"

namespace kessfall {

KESSFALL_COMPONENT(ScreenBrightness);

void ScreenBrightness::Describe(Fields& fields) { fields.Optional("brightness", brightness); }

void ScreenBrightness::Start() {
  if (Settings::instance) brightness = Settings::instance->brightnessValue;
}

void ScreenBrightness::Show(float value) const { GetComponent<Camera>()->effects.brightness = value; }

}  // namespace kessfall
