/*
 * Ties the settings screen's controls to Preferences and to the screen, sound and scene. A change
 * makes a round trip: the control's listener stores its value under the object's name, then
 * UpdateSettings reads the stored values back onto the controls and applies them. Preferences is
 * thus the source for the controls, and the controls are the source for the Apply methods. The
 * other methods move between the pages, the language menu and the layout editor.
 */
#include "shell/settings/settings.h"

#include <array>
#include <cmath>

#include "events/kit/prop_animators.h"
#include "interface/game_services.h"
#include "platform/audio/audio.h"
#include "platform/core/strings.h"
#include "platform/render/lens_flare.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/view/motion_blur.h"
#include "player/view/screen_brightness.h"
#include "shell/launch.h"
#include "shell/settings/button_layout.h"
#include "shell/settings/stored_settings.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr int kBestQuality = 4;
constexpr int kFramesPerStep = 30;
constexpr int kSmoothingSamples = 4;
constexpr float kDegreesPerSensitivity = 2.5f;
constexpr float kNightVisionGain = 2;
/// The page that the language menu opens from, and takes the place of.
constexpr size_t kGamePage = 2;

// Start takes each slider's range from here and ShowStoredValues its stored value, so a slider
// left out would neither store nor show anything.
constexpr std::array<std::pair<Ref<Slider> Settings::*, settings::Real>, 7> kSliders = {{
    {&Settings::screenGamma, settings::kGamma},
    {&Settings::textureQuality, settings::kQuality},
    {&Settings::screenResolution, settings::kResolution},
    {&Settings::musicVolume, settings::kMusicVolume},
    {&Settings::soundVolume, settings::kSoundVolume},
    {&Settings::frameLimit, settings::kFrameLimit},
    {&Settings::sensitivity, settings::kSensitivity},
}};

/// A half goes down.
int NearestStep(float value) { return static_cast<int>(std::ceil(value - 0.5f)); }

}  // namespace

KESSFALL_COMPONENT(Settings);

// The optional ones differ between the menu and a level. Code that uses music or the two meters
// tests them first.
void Settings::Describe(Fields& fields) {
  fields.Required("roomLights", roomLights);
  fields.Required("camEffects", camEffects);
  fields.Required("antiAlias", antiAlias);
  fields.Required("userTracks", userTracks);
  fields.Required("userTrackMode", userTrackMode);
  fields.Required("showHUD", showHUD);
  fields.Required("enableConsole", enableConsole);
  fields.Required("achPopUps", achPopUps);
  fields.Required("showFPS", showFPS);
  fields.Required("screenGamma", screenGamma);
  fields.Required("textureQuality", textureQuality);
  fields.Required("screenResolution", screenResolution);
  fields.Required("musicVolume", musicVolume);
  fields.Required("soundVolume", soundVolume);
  fields.Required("frameLimit", frameLimit);
  fields.Required("sensitivity", sensitivity);
  fields.Required("audiovolume", audiovolume);
  fields.Required("brightness", brightness);
  fields.Required("utsText", utsText);
  fields.Required("frameLimitText", frameLimitText);
  fields.Required("trackCountText", trackCountText_);

  fields.Required("settingsGameObject", settingsGameObject);
  fields.Required("parent", parent);
  fields.Required("Windows", Windows);
  fields.Optional("langObject", langObject);
  fields.Required("inputSettings", inputSettings);
  fields.Required("FPSCounter", FPSCounter);
  fields.Optional("onClose", onClose);
  fields.Optional("music", music);
  fields.Optional("sprintHUD", sprintHUD);
  fields.Optional("blinkHUD", blinkHUD);

  fields.State("brightnessValue", brightnessValue);
  fields.State("high_fps", high_fps);
  fields.State("userTracksPath", userTracksPath);

  fields.Action("WindowActive", this, &Settings::WindowActive);
  fields.Action("OpenLangMenu", this, &Settings::OpenLangMenu);
  fields.Action("ChangeLanguage", this, &Settings::ChangeLanguage);
  fields.Action("OpenInputSettings", this, &Settings::OpenInputSettings);
  fields.Action("ReturnVoid", this, &Settings::ReturnVoid);
  fields.Action("UpdateUserTracks", this, &Settings::UpdateUserTracks);
  fields.Action("Close", this, &Settings::Close);
}

// Start listens to these and ShowStoredValues restores them, so a toggle left out here would
// neither store its state nor show it.
std::vector<Ref<Toggle>> Settings::Toggles() const {
  return {roomLights, camEffects, antiAlias, userTracks, userTrackMode, showHUD, enableConsole, achPopUps, showFPS};
}

void Settings::Start() {
  for (const Ref<Toggle>& toggle : Toggles()) {
    // Captures a copy of the reference, since the vector that Toggles returns is gone once the
    // loop ends.
    toggle->onChange.Listen(*this, [this, toggle](bool) { ToggleButton(*toggle); });
  }
  for (const auto& [member, setting] : kSliders) {
    const Ref<Slider> slider = this->*member;
    slider->min = setting.min;
    slider->max = setting.max;
    slider->onChange.Listen(*this, [this, slider](float) { SliderButton(*slider); });
  }
  UpdateSettings();
  UpdateUserTracks();
}

void Settings::ToggleButton(const Toggle& toggle) {
  Preferences::SetInt(toggle.Name(), toggle.IsOn() ? 1 : 0);
  UpdateSettings();
}

void Settings::SliderButton(const Slider& slider) {
  // Stores the raw value, before ApplyToScreen snaps it. A quality of 0.6 stays 0.6 in Preferences
  // while the slider shows 0.5.
  Preferences::SetFloat(slider.Name(), slider.Value());
  UpdateSettings();
}

// The stored values go onto the controls first, because the three Apply methods read the controls.
// It reaches only what the scene holds at the time of the call, so a player or effect that appears
// later needs another call.
void Settings::UpdateSettings() {
  ShowStoredValues();
  ApplyToScreen();
  ApplyToSound();
  ApplyToScene();
}

void Settings::ShowStoredValues() {
  for (const Ref<Toggle>& toggle : Toggles()) toggle->SetOnQuietly(settings::GetBool(toggle->Name()));
  // Set quietly, because the change listener would store the value and call UpdateSettings again.
  for (const auto& [member, setting] : kSliders) (this->*member)->SetValueQuietly(settings::GetFloat(setting));
  // Reads the toggle, so it has to follow the loop that restores it.
  utsText->text = Localized(userTrackMode->IsOn() ? "set.a.utm.repeat" : "set.a.utm.shuffle");
}

void Settings::ApplyToScreen() {
  ScreenSettings& screen = Screen::Settings();
  screen.resolutionScale = screenResolution->Value();
  screen.samples = antiAlias->IsOn() ? kSmoothingSamples : 0;

  // Snaps to steps of a quarter: 0.6 * 4 = 2.4 becomes step 2, and the slider moves to 0.5.
  screen.quality = NearestStep(textureQuality->Value() * kBestQuality);
  textureQuality->SetValueQuietly(static_cast<float>(screen.quality) / kBestQuality);

  // A slider at 1.7 becomes step 2, which is 60 FPS.
  const int frameStep = NearestStep(frameLimit->Value());
  frameLimit->SetValueQuietly(static_cast<float>(frameStep));
  screen.frameLimit = frameStep * kFramesPerStep;
  frameLimitText->text = fmt::format("{} FPS", screen.frameLimit);
  FPSCounter->SetActive(showFPS->IsOn());
}

void Settings::ApplyToSound() const {
  Audio::SetMasterVolume(soundVolume->Value());
  if (music) music->volume = musicVolume->Value();
}

void Settings::ApplyToScene() {
  SwitchFlares(roomLights->IsOn());
  for (const Ref<GameObject>& meter : {sprintHUD, blinkHUD}) {
    if (meter) meter->SetActive(showHUD->IsOn());
  }

  high_fps = !camEffects->IsOn();
  if (const auto blur = FindComponent<MotionBlur>()) blur->SetEnabled(camEffects->IsOn());

  SetBrightness(screenGamma->Value(), kNightVisionGain);

  if (const auto player = FindComponent<FirstPersonController>()) {
    player->m_MouseLook.XSensitivity = player->m_MouseLook.YSensitivity = sensitivity->Value() * kDegreesPerSensitivity;
  }
}

void Settings::SwitchFlares(bool on) {
  // Inactive objects count too, or lamps that are switched on later would keep the old choice.
  for (const auto& flare : FindComponents<LensFlare>(Inactive::kInclude)) flare->SetEnabled(on);
  for (const auto& flicker : FindComponents<LightFlares>(Inactive::kInclude)) flicker->SetEnabled(on);
}

void Settings::SetBrightness(float value, float nightVisionGain) {
  // Holds the value without the gain: with night vision and a gain of 2, a value of 1.2 gives the
  // effect 2.4, while brightnessValue stays 1.2.
  brightnessValue = value;
  if (const auto effect = FindComponent<ScreenBrightness>()) {
    const bool nightVision = ItemsStatus::instance && ItemsStatus::instance->WearsNightVision();
    effect->brightness = value * (nightVision ? nightVisionGain : 1);
  }
}

void Settings::UpdateUserTracks() {
  Storage::CreateFolder(kMusicFolder);
  userTracksPath = Storage::List(kMusicFolder);
  trackCountText_->text = Replaced(Localized("set.a.trackCount"), "{0}", std::to_string(userTracksPath.size()));
}

void Settings::WindowActive(int index) {
  // The language menu stands in for a page, so choosing any tab closes it. An index outside the
  // list hides every page.
  if (langObject) langObject->SetActive(false);
  for (int i = 0; i < std::ssize(Windows); ++i) Windows[i]->SetActive(i == index);
}

void Settings::OpenLangMenu() {
  // Needs a language menu, which is optional, and at least three pages, or at() throws.
  langObject->SetActive(true);
  Windows.at(kGamePage)->SetActive(false);
}

void Settings::ChangeLanguage(const std::string& name) {
  Preferences::SetString(GameLanguage::kSetting, name);
  // Otherwise the next main menu would take itself for a return from a game.
  if (const auto services = FindComponent<GPlayService>()) Destroy(services->Owner());
  LoadScene(scenes::kBoot);
}

void Settings::OpenInputSettings() {
  inputSettings->SetActive(true);
  parent->SetActive(false);
}

void Settings::ReturnVoid() {
  inputSettings->SetActive(false);
  parent->SetActive(true);
  // The editor has only changed Preferences, so the real buttons must load again. Inactive ones
  // are included because Start does not run a second time for those that have had it.
  for (const auto& button : FindComponents<GameInputButton>(Inactive::kInclude)) button->UpdateSet();
}

void Settings::Close() {
  // Hidden first, so onClose runs with the screen already off.
  settingsGameObject->SetActive(false);
  onClose();
}

}  // namespace kessfall
