#include "platform/render/display.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

std::vector<std::string> ShownTexts(const drive::Json& state) {
  std::vector<std::string> texts;
  for (const drive::Json& control : state["controls"]) texts.push_back(control.value("text", ""));
  return texts;
}

/// A software renderer may take seconds to ready the room behind the launcher's choices, on a machine that has never
/// run the game, and the window would stay blank till then. The first picture is the notice alone, with nothing to
/// ready; the room and the choices come in the next frame, while the notice is on the screen.
class Launcher : public ScenarioTest {};

TEST_F(Launcher, ShowsItsNoticeBeforeItReadiesTheRoomBehindTheChoices) {
  Restart({.render = glm::ivec2(160, 90)});
  Display& display = *driver->CurrentDisplay();
  display.WatchStates();
  bool noticeDrawn = false, readied = false;
  for (int frame = 0; frame < 10 && !readied; ++frame) {
    display.Prepare();
    readied = display.TakeNewStates().prepared > 0;
    display.Draw();
    if (!readied) noticeDrawn |= std::ranges::count(ShownTexts(Do("state")), "Loading") > 0;
    driver->Frame();
  }
  EXPECT_TRUE(noticeDrawn) << "before the room was readied";
  EXPECT_TRUE(readied);
  EXPECT_THAT(ShownTexts(Do("state")),
              testing::AllOf(testing::Contains("Play"), testing::Not(testing::Contains("Loading"))));
}

}  // namespace
}  // namespace kessfall
