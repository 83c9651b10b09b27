#pragma once

#include "facility/level_hub.h"
#include "platform/input/input.h"
#include "support/engine_test.h"
#include "support/playground.h"

namespace kessfall {

/// The player in three bare rooms, with a finger.
class DeviceTest : public EngineTest {
 protected:
  void TapAt(const Vec2& pixel) {
    for (const auto phase : {PointerEvent::Phase::kPress, PointerEvent::Phase::kRelease}) {
      const InputEvent event = PointerEvent{phase, pixel};
      Input::Live().Post(event);
      Frames(1);
    }
  }

  /// Returns the hint, which is its key while no language is loaded.
  std::string Tap() {
    hub.ShowText("");
    TapAt(Input::ScreenSize() / 2.0f);
    return hub.Hint();
  }

  void GoTo(const Vec3& position) {
    player->SetPosition(position);
    Wait(0.1);
  }

  Ref<GameObject> player = SetUpPlayground();
  RoomTemplates& hub = *RoomTemplates::instance;
};

}  // namespace kessfall
