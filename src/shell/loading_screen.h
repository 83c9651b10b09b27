#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The loading screen. Its static operations do nothing while none is up.
class LoadingStatus : public Behaviour {
 public:
  /// At exactly 100 the screen waits for a key or a touch.
  static void SetProgress(int percent);
  static void SetProgress(float percent) { SetProgress(static_cast<int>(percent)); }
  /// What to do when the player dismisses the screen.
  static void SetAction(std::function<void()> action);
  static void Hide();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { _instance = this; }
  void Update() override;

  static inline Ref<LoadingStatus> _instance;

  bool ready = false;
  std::function<void()> call;
};

}  // namespace kessfall
