/*
 * Applies single options straight from a control and stores some of them in Preferences. Several
 * handlers work through Settings::instance, so a Settings must have been enabled before they are
 * called. A later UpdateSettings sets the frame limit, resolution scale, flares and brightness
 * again from its own controls, and so replaces what was chosen here.
 */
#include "shell/settings/single_options.h"

#include "platform/audio/audio.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr float kBrightnessBase = 0.5f;
constexpr float kNightVisionGain = 3.5f;

void LimitTo60(bool limited) { Screen::Settings().frameLimit = limited ? 60 : 0; }

/// 0 for anything but a positive whole number.
float SideIn(const InputField& field) {
  // 1920 passes; 12.5, -3 and abc all give 0.
  const Data typed = Data::Scalar(field.Text());
  return typed.IsNumber() && typed.AsNumber() == std::floor(typed.AsNumber()) ? std::max(0.0f, typed.AsFloat()) : 0;
}

}  // namespace

KESSFALL_COMPONENT(SingleOptions);
KESSFALL_COMPONENT(MiniSettings);

void SingleOptions::Describe(Fields& fields) {
  fields.Optional("width", width);
  fields.Optional("height", height);
  fields.Optional("QuickLoad", QuickLoad);
  fields.Optional("enableLightFlares", enableLightFlares);
  fields.Optional("enableDebug", enableDebug);
  fields.Optional("counter", counter);
  fields.Optional("fps", fps);
  fields.Optional("fogText", fogText);
  fields.Optional("Stats", Stats);

  fields.Action("SetRes", this, &SingleOptions::SetRes);
  fields.Action("FPS_option", this, &SingleOptions::FPS_option);
  fields.Action("quickLoad", this, &SingleOptions::quickLoad);
  fields.Action("LightFlares", this, &SingleOptions::LightFlares);
  fields.Action("StatsOption", this, &SingleOptions::StatsOption);
  fields.Action("AudioVolume", this, &SingleOptions::AudioVolume);
  fields.Action("Brightness", this, &SingleOptions::Brightness);
  fields.Action("FPScounter", this, &SingleOptions::FPScounter);
  fields.Action("Fog_option", this, &SingleOptions::Fog_option);
}

void SingleOptions::SetRes() {
  const Vec2 share = Vec2(SideIn(*width), SideIn(*height)) / Vec2(Screen::Size());
  // The smaller share wins, so neither side exceeds the typed one. On a 1920 x 1080 screen, 960 x
  // 1080 gives 0.5, and 3840 x 2160 is held to 1.
  const float scale = std::min({share.x, share.y, 1.0f});
  // A side that is not a positive whole number makes the scale 0, and the present one stays.
  if (scale > 0) Screen::Settings().resolutionScale = scale;
}

void SingleOptions::FPS_option() {
  fps_60 = !fps_60;
  fps->text = fps_60 ? "Max FPS: 60" : "Max FPS: 30";
  LimitTo60(fps_60);
  // Stores 1 for 60 and 2 otherwise, while quickload uses 2 for on and 1 for off.
  Preferences::SetInt("fps", fps_60 ? 1 : 2);
}

void SingleOptions::quickLoad() { Preferences::SetInt("quickload", QuickLoad->IsOn() ? 2 : 1); }

void SingleOptions::LightFlares() { Settings::SwitchFlares(enableLightFlares->IsOn()); }

void SingleOptions::StatsOption() { Stats->SetActive(enableDebug->IsOn()); }

void SingleOptions::AudioVolume() {
  const float volume = Settings::instance->audiovolume->Value();
  Audio::SetMasterVolume(volume);
  Preferences::SetFloat("volume", volume);
}

void SingleOptions::Brightness() {
  Settings& settings = *Settings::instance;
  // A slider at 0.7 gives 1.2. SetBrightness leaves that in brightnessValue without the night
  // vision gain, and the next line stores it, so the order matters.
  settings.SetBrightness(settings.brightness->Value() + kBrightnessBase, kNightVisionGain);
  Preferences::SetFloat("brightness", settings.brightnessValue);
}

void SingleOptions::FPScounter() {
  Settings::instance->FPSCounter->SetActive(counter->IsOn());
  Preferences::SetInt("fps_counter", counter->IsOn());
}

void SingleOptions::Fog_option() {
  fog = !fog;
  fogText->text = fog ? "Fog: Enabled" : "Fog: Disabled";
  Preferences::SetInt("fog", fog);
}

void MiniSettings::Describe(Fields& fields) {
  fields.Optional("fps_60", fps_60);
  fields.Action("ChangeSettings", this, &MiniSettings::ChangeSettings);
}

// Takes fps_60 as it stands at the call, and stores nothing.
void MiniSettings::ChangeSettings() { LimitTo60(fps_60); }

}  // namespace kessfall
