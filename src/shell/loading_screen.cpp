/*
 * Shows an illustrated screen while a level loads, and silences the game until it is ready. The
 * static operations reach the screen through `_instance`, which `OnEnable` sets and `OnDisable`
 * clears. Progress of 100 makes it ready; the next key or touch then destroys it and runs the
 * action given to `SetAction`.
 */
#include "shell/loading_screen.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "shell/progress_bar.h"
#include "shell/settings/stored_settings.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/cwm_text.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// A picture of 1200 by 900 texels is shown at 800 by 600 units.
constexpr float kTexelsPerUnit = 1.5f;

}  // namespace

KESSFALL_COMPONENT(LoadingStatus);

void LoadingScreenData::Describe(Fields& fields) {
  fields.Required("header", header);
  fields.Optional("text", text);
  fields.Required("image", image);
  fields.Optional("x", x);
  fields.Optional("y", y);
  fields.Optional("disableBackground", disableBackground);
}

void LoadingStatus::Describe(Fields& fields) {
  fields.Required("screens", screens);
  fields.Required("header", header_);
  fields.Required("description", description_);
  fields.Required("picture", picture_);
  fields.Required("background", background_);
  fields.Required("progressText", progressText_);
  fields.Required("progressBar", progressBar_);
  fields.Required("pressAnyKey", pressAnyKey_);
  fields.State("_current", _current);
  fields.State("ready", ready);
}

void LoadingStatus::Validate() const {
  for (const LoadingScreenData& screen : screens) {
    // This screen's header is a marker, not a text key, and its description is drawn at run time.
    if (screen.IsCwm()) continue;
    RequireTextKey(screen.header);
    RequireTextKey(screen.text);
  }
}

void LoadingStatus::ShowLoadingScreen() { KeepAcrossScenes(*Instantiate(Content::Get<Template>("LoadingScreen"))); }

void LoadingStatus::SetProgress(int percent) {
  if (!_instance) return;
  _instance->ShowProgress(percent);
  // The `float` overload cuts off the fraction, so 99.9 counts as 99 and does not make the screen
  // ready. Each report of 100 plays the closing sounds, so it should come once.
  if (percent == 100) _instance->BecomeReady();
}

void LoadingStatus::SetAction(std::function<void()> action) {
  if (_instance) _instance->call = std::move(action);
}

void LoadingStatus::InvokeCoroutine(Routine routine) {
  if (_instance) _instance->StartRoutine(std::move(routine));
}

void LoadingStatus::Hide() {
  // Removes the screen without running its action.
  if (_instance) Destroy(_instance->Owner());
}

void LoadingStatus::OnEnable() {
  Audio::SetMasterVolume(0);
  _instance = this;
  ShowProgress(0);
  Next();
}

void LoadingStatus::OnDisable() {
  // Another screen may have taken over `_instance` by now, and must not be cleared with this one.
  if (_instance == this) _instance = nullptr;
  // Its pictures are 3 MB each, and the next loading screen is a level away.
  Content::DropUnusedSoon<Texture>();
}

// Picks a screen at random and lays it out. `_current` is set first, as everything below and the
// later sounds depend on it.
void LoadingStatus::Next() {
  _current = Random::Cosmetic().Pick(screens);
  header_->text = Localized(_current.header);
  if (_current.IsCwm()) {
    GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip("SFX/ZRN/990/cwm1.ogg"));
    cwmLine_ = DrawCwmLine();
  }
  description_->text = _current.IsCwm() ? cwmLine_ : Localized(_current.text);
  background_->SetActive(!_current.disableBackground);

  picture_->texture = _current.image;
  Widget& place = *picture_->GetComponent<Widget>();
  // Equal anchors pin the picture to one point, and the pivot puts the same share of the picture
  // there: 0.5 centres it, while 1 sets its far edge on the screen's.
  place.pivot = place.anchor.min = place.anchor.max = Vec2(_current.x, _current.y);
  place.size = Vec2(_current.image->width, _current.image->height) / kTexelsPerUnit;
}

void LoadingStatus::ShowProgress(int percent) {
  progressText_->text = Replaced(Localized("mm.loading.progress"), "{0}", std::to_string(percent));
  progressBar_->SetProgress(percent);
}

void LoadingStatus::BecomeReady() {
  // From here `Update` no longer mutes the sound, so the stored volume set next will last.
  ready = true;
  Audio::SetMasterVolume(settings::GetFloat(settings::kSoundVolume));
  progressText_->Owner().SetActive(false);
  pressAnyKey_->SetActive(true);

  AudioSource& source = *GetComponent<AudioSource>();
  if (_current.IsCwm()) source.PlayOneShot(SoundContainer::GetClip("SFX/ZRN/990/cwm2.ogg"));
  source.Play(SoundContainer::GetClip("SFX/Horror/Horror8.ogg"));
}

void LoadingStatus::Update() {
  if (!ready) {
    // The scene that loads behind the screen applies the settings, the volume among them.
    Audio::SetMasterVolume(0);
  } else if (Input::AnyKeyDown() || Input::TouchCount() > 0) {
    Destroy(Owner());
    if (call) call();
  }
}

void LoadingStatus::FixedUpdate() {
  // Works from the kept line each time, so the disturbance does not build up.
  if (_current.IsCwm()) description_->text = Glitched(cwmLine_);
}

}  // namespace kessfall
