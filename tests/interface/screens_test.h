#pragma once

#include "interface/achievements.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "support/menu_test.h"

namespace kessfall {

/// A running game, with the console at hand.
class ScreensTest : public MenuTest {
 protected:
  using Lines = std::vector<std::string>;

  void StartGame(std::string_view difficulty = "safe") {
    Do("new NO {}", difficulty);
    Do("wait 0.5");
  }

  /// The answer to a console line, without its echo.
  Lines Type(std::string_view line) {
    const Lines lines = Do("console {}", line)["lines"];
    return {lines.begin() + 1, lines.end()};
  }

  std::string TextOf(std::string_view name) { return Sight(name)["text"]; }
};

}  // namespace kessfall
