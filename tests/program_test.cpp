// The real program, run as a player would run it.
#include <sys/wait.h>

#include "platform/os/os.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::HasSubstr;

// Each test works in a temporary folder of its own, which is the working, data and runtime folder
// of the program it starts.
class ProgramTest : public testing::Test {
 protected:
  /// Runs a shell line, in which $GAME is the program; there is no display and no sound device. Gives its exit status.
  int Run(const std::string& line) {
    // The parentheses put the whole line in a subshell, so the redirection catches what each of
    // its commands prints, on both streams.
    const std::string script = fmt::format(
        "cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export GAME='{}' ALSOFT_DRIVERS=null "
        "XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD; ({}) >output 2>&1",
        folder.Path().string(), (os::ProgramFolder() / "kessfall").string(), line);
    const int status = std::system(script.c_str());
    output = ReadWholeFile(folder.Path() / "output");
    // A wait status holds more than the exit code, so the code is taken out of it. When `timeout`
    // has to stop a hung program it exits with 124, which matches neither the 0 nor the 1 that the
    // tests expect.
    return WEXITSTATUS(status);
  }

  TemporaryFolder folder;
  std::string output;
};

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(timeout 20 "$GAME")", "no display"},
      {R"("$GAME" --window wide)", "is not a size"},
      {R"(cp "$GAME" alone && ./alone)", "content is missing"},
      {R"(SDL_VIDEODRIVER=dummy timeout 20 "$GAME")", "OpenGL ES 3 is not available"},
  };
  for (const auto& [line, reason] : cases) {
    // The third case copies the program into the temporary folder, away from its content.
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_THAT(output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

TEST_F(ProgramTest, OpensAWindowOfTheSizeAskedForAndQuitsCleanly) {
  // `wait $game` passes on the program's own status: had the signal from `kill` simply ended it,
  // the shell would report 143 and not 0.
  EXPECT_EQ(Run(R"(timeout 60 xvfb-run -a sh -c '
      "$GAME" --window 400x240 --touch & game=$!
      xdotool search --sync --onlyvisible --name Kessfall getwindowgeometry
      kill $game; wait $game')"),
            0)
      << output;
  EXPECT_THAT(output, HasSubstr("400x240"));
}

TEST_F(ProgramTest, GoesOnSilentlyThroughAResizeAMinimisingAndALostFocus) {
  // The driver `none` here overrides the `null` that Run exports.
  EXPECT_EQ(Run(R"(timeout 120 xvfb-run -a sh -c '
      ALSOFT_DRIVERS=none "$GAME" --window 400x240 & game=$!
      window=$(xdotool search --sync --onlyvisible --name Kessfall)
      for size in "640 360" "1 1" "400 240"; do xdotool windowsize --sync $window $size; sleep 1; done
      xdotool windowunmap --sync $window; sleep 1; xdotool windowmap --sync $window
      xdotool windowfocus --sync $window key Escape; sleep 1
      xdotool windowfocus $(xdotool search --maxdepth 0 ".*"); sleep 1
      kill $game; wait $game')"),
            0)
      << output;
  EXPECT_THAT(output, HasSubstr("Playing without sound"));
  EXPECT_THAT(output, testing::Not(HasSubstr("error"))) << output;
}

}  // namespace
}  // namespace kessfall
