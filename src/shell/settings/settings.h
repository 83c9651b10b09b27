#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/label.h"

namespace kessfall {

/// Stands behind the settings screen, in the main menu and in a level, and puts the stored settings into effect.
/// Each control's object is named after the key that it stores.
class Settings : public Behaviour {
 public:
  /// Below the data folder: the player's own music, for the radio.
  static constexpr std::string_view kMusicFolder = "radioMusic";

  static inline Ref<Settings> instance;  ///< The one enabled last.

  Ref<Toggle> roomLights, camEffects, antiAlias, userTracks, showHUD, enableConsole, achPopUps, showFPS;
  Ref<Toggle> userTrackMode;  ///< On repeats the player's tracks in order; off shuffles them.
  Ref<Slider> screenGamma, textureQuality, screenResolution, musicVolume, soundVolume, frameLimit, sensitivity;
  Ref<Slider> audiovolume, brightness;  ///< Other names for `soundVolume` and `screenGamma`.

  float brightnessValue = 1;
  bool high_fps = false;                    ///< Camera effects are off, so events leave the blur alone.
  std::vector<std::string> userTracksPath;  ///< The name of every file in the music folder.

  Ref<GameObject> settingsGameObject;  ///< The whole screen; activate it to open it.
  Callback onClose;                    ///< Called once the player has closed it.
  Ref<GameObject> FPSCounter;
  Ref<AudioSource> music;               ///< The menu's; a level's music player follows the setting by itself.
  Ref<GameObject> sprintHUD, blinkHUD;  ///< In a level, the two meters with their pictures.

  /// Reads every setting, shows it on its control and applies it to whatever the scene has now.
  void UpdateSettings();
  void UpdateUserTracks();
  /// The halos round lamps, and their flicker.
  static void SwitchFlares(bool on);
  void SetBrightness(float value, float nightVisionGain);

  void WindowActive(int index);
  void OpenLangMenu();
  /// Takes a table's name, and starts the game again from its boot scene.
  void ChangeLanguage(const std::string& name);
  void OpenInputSettings();
  /// Leaves the layout editor.
  void ReturnVoid();
  void Close();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void Start() override;
  void ToggleButton(const Toggle& toggle);
  void SliderButton(const Slider& slider);
  std::vector<Ref<Toggle>> Toggles() const;

  void ShowStoredValues();
  void ApplyToScreen();
  void ApplyToSound() const;
  void ApplyToScene();

  std::vector<Ref<GameObject>> Windows;  ///< The tabs' pages.
  Ref<GameObject> langObject;            ///< The language menu. A level has none, since a change would end the game.
  Ref<GameObject> inputSettings;         ///< The layout editor.
  Ref<GameObject> parent;                ///< The panel with the tabs.
  Ref<Label> utsText;                    ///< Names the `userTrackMode`.
  Ref<Label> frameLimitText;
  Ref<Label> trackCountText_;
};

}  // namespace kessfall
