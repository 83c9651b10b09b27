/*
 * Keeps each on-screen button's place and size in Preferences, under its name plus four suffixes.
 * A button asks Load for its layout at Start and on every UpdateSet, handing in what its widget
 * has at that moment as the fallback.
 */
#include "shell/settings/button_layout.h"

#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace kessfall {
namespace {

constexpr const char* kX = "_x";
constexpr const char* kY = "_y";
constexpr const char* kScaleX = "_scale_x";
constexpr const char* kScaleY = "_scale_y";

// The x key stands for all four, so Store has to write it.
bool IsStored(const std::string& buttonName) { return Preferences::HasKey(buttonName + kX); }

}  // namespace

void ButtonLayout::ApplyTo(Widget& widget) const {
  widget.position = position;
  widget.scale = scale;
}

ButtonLayout ButtonLayout::Load(const std::string& buttonName, const ButtonLayout& designed) {
  if (!IsStored(buttonName)) designed.Store(buttonName);
  // A value that a damaged file has lost, or a size that would hide the button or fill the screen, is the designed one.
  const auto read = [&](const char* suffix, float fallback) {
    return Preferences::GetFloat(buttonName + suffix, fallback);
  };
  const auto size = [&](const char* suffix, float fallback) {
    const float value = read(suffix, fallback);
    // 0.8 and 2 themselves pass; 0.5, 3 or a NaN gives the designed size.
    return value >= kSmallest && value <= kLargest ? value : fallback;
  };
  return {{read(kX, designed.position.x), read(kY, designed.position.y)},
          {size(kScaleX, designed.scale.x), size(kScaleY, designed.scale.y)}};
}

void ButtonLayout::Store(const std::string& buttonName) const {
  Preferences::SetFloat(buttonName + kX, position.x);
  Preferences::SetFloat(buttonName + kY, position.y);
  Preferences::SetFloat(buttonName + kScaleX, scale.x);
  Preferences::SetFloat(buttonName + kScaleY, scale.y);
}

void ButtonLayout::Migrate() {
  // Load stores a layout for a button that has none, so this must run before the crouch button
  // first loads, or the old blink place stays.
  if (IsStored("CrouchButton")) return;
  for (const char* suffix : {kX, kY, kScaleX, kScaleY}) Preferences::DeleteKey(std::string("BlinkButton") + suffix);
}

KESSFALL_COMPONENT(GameInputButton);

void GameInputButton::Describe(Fields& fields) { fields.Required("buttonName", buttonName); }

void GameInputButton::UpdateSet() {
  Widget& widget = *GetComponent<Widget>();
  ButtonLayout::Load(buttonName, ButtonLayout::Of(widget)).ApplyTo(widget);
}

}  // namespace kessfall
