#pragma once

#include <gmock/gmock.h>

#include "drive/playing.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/scenario_test.h"

namespace kessfall {

/// The game on a device that speaks English.
class MenuTest : public ScenarioTest {
 protected:
  MenuTest() { setenv("LANG", "en_GB.UTF-8", true); }

  void Tap(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) Do("tap {}", control);
  }

  /// The entry of `state` for a visible control or label; null if there is none.
  drive::Json Sight(std::string_view name) {
    for (const drive::Json& sight : drive::VisibleControls()) {
      if (sight["name"] == name) return sight;
    }
    return {};
  }
};

}  // namespace kessfall
