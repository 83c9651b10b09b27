#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/label.h"

namespace kessfall {

/// Handlers that each apply one option at once, for a screen that wants such a control beside the ordinary settings.
/// Link the controls of those that are bound. What they store is never read back, and no shipped screen binds one.
class SingleOptions : public Component {
 public:
  Ref<InputField> width, height;
  Ref<Toggle> QuickLoad, enableLightFlares, enableDebug, counter;
  Ref<Label> fps, fogText;
  Ref<GameObject> Stats;

  /// Draws the 3D picture at the typed size, as far as the screen allows.
  void SetRes();
  void FPS_option();
  void quickLoad();
  void LightFlares();
  void StatsOption();
  void AudioVolume();
  void Brightness();
  void FPScounter();
  void Fog_option();

  void Describe(Fields& fields) override;

 private:
  bool fps_60 = false;
  bool fog = true;
};

/// Sets the frame limit from content.
class MiniSettings : public Component {
 public:
  bool fps_60 = false;

  void ChangeSettings();

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
