#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Image;
class Label;
class ProgressBar;

/// One illustrated loading screen.
struct LoadingScreenData {
  std::string header;  ///< The key of its heading, or "CWM" for the screen that writes its own text.
  std::string text;    ///< The key of its description.
  Asset<Texture> image;
  float x = 0.5f;  ///< The picture's anchor and pivot, in shares of the screen.
  float y = 0.5f;
  bool disableBackground = false;

  bool IsCwm() const { return header == "CWM"; }
  void Describe(Fields& fields);
};

/// The loading screen. It outlives scene changes, and keeps all sound off until it is ready. Its static operations,
/// the first aside, do nothing while none is up.
class LoadingStatus : public Behaviour {
 public:
  std::vector<LoadingScreenData> screens;

  static void ShowLoadingScreen();
  /// At exactly 100 the screen waits for a key or a touch.
  static void SetProgress(int percent);
  static void SetProgress(float percent) { SetProgress(static_cast<int>(percent)); }
  /// What to do when the player dismisses the screen.
  static void SetAction(std::function<void()> action);
  /// Runs `routine` on the screen, so that it goes on across the scene change that it causes.
  static void InvokeCoroutine(Routine routine);
  static void Hide();

  static bool IsShown() { return static_cast<bool>(_instance); }
  static bool IsReady() { return _instance && _instance->ready; }

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void Next();
  void ShowProgress(int percent);
  void BecomeReady();

  static inline Ref<LoadingStatus> _instance;

  Ref<Label> header_;
  Ref<Label> description_;
  Ref<Image> picture_;
  Ref<GameObject> background_;
  Ref<Label> progressText_;
  Ref<ProgressBar> progressBar_;
  Ref<GameObject> pressAnyKey_;

  LoadingScreenData _current;
  std::string cwmLine_;  ///< As it is before the glitch disturbs it.
  bool ready = false;
  std::function<void()> call;
};

}  // namespace kessfall
