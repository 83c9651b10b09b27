/*
 * Checks that stored files survive failed writes, odd names and damaged contents, and which links
 * may be opened. FullDisk makes writes fail for real by lowering the process's file size limit for
 * as long as it is in scope. Creating a Preferences object stands for a restart: it reads the
 * settings file, and the static calls after it answer from what was read.
 */
#include "platform/storage/storage.h"

#include <sys/resource.h>

#include <csignal>

#include "platform/os/application.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Lets no file grow beyond a size, as on a full disk.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it leaves the
  // write to fail with an error. The hard limit stays as it was, so that the old soft limit can be
  // put back.
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes back first, so there is no moment in which the old handler is in place while
    // the limit is still low.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int);
};

using Files = EngineTest;

TEST_F(Files, AFailedWriteThrowsAndKeepsTheOldFile) {
  Storage::Write("saves/a.sav", "old");
  {
    const FullDisk disk(10);
    EXPECT_THROW(Storage::Write("saves/a.sav", std::string(100, 'n')), std::system_error);
  }
  EXPECT_EQ(Storage::Read("saves/a.sav"), "old");
  EXPECT_THAT(Storage::List("saves"), ElementsAre("a.sav"));
}

TEST_F(Files, NoNameLeadsOutsideItsFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"my game", "mygame"}, {"../x", "x"}, {"a/b\\c", "abc"}, {"..", ""}, {"a\n\tb.c", "ab.c"}, {"año", "año"},
  };
  for (const auto& [typed, safe] : cases) EXPECT_EQ(SafeFileName(typed), safe);

  std::string tooLong = "a";
  // One byte and then pairs of two: a name cut at an even count of bytes would split an ñ and not
  // end with a whole one.
  for (int i = 0; i < 300; ++i) tooLong += "ñ";
  EXPECT_TRUE(SafeFileName(tooLong).ends_with("ñ"));
  EXPECT_NO_THROW(Storage::Write(SafeFileName(tooLong) + ".sav", ""));

  EXPECT_THROW(Storage::Write("saves/../../x", ""), std::invalid_argument);
  EXPECT_THROW(Storage::Read("/etc/hostname"), std::invalid_argument);
}

TEST_F(Files, PreferencesReachTheDiskByThemselvesAndKeepTheirTypes) {
  Preferences::SetInt("count", 3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("language", "a \"b\"\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Wait(1);

  const Preferences afterRestart;
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  // Stored as a float, the value counts as missing when asked for as an int.
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(Preferences::GetString("language"), "a \"b\"\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Files, ADamagedSettingsFileGivesTheDefaultsAndALogLine) {
  // The second text holds a whole count before it breaks off, and even that is not taken over.
  for (const char* damaged : {"", "{\"count\": 3, \"vol", "[1]", "\xff\xfe"}) {
    Storage::Write(Preferences::kFile, damaged);
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, const std::string& line) { lines.push_back(line); });
    const Preferences afterRestart;
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("damaged")));
  }
}

TEST_F(Files, ANumberThatItsTypeCannotHoldIsAsGoodAsMissing) {
  Storage::Write(Preferences::kFile,
                 R"({"big": 1e39, "small": -3.5e38, "fits": 3e38, "wraps": 4294967297, "low": -2147483649,
                     "huge": 18446744073709551615, "whole": -2147483648})");
  const Preferences afterRestart;
  // Wrapped into an int, 4294967297 would pass for 1 and 18446744073709551615 for -1.
  for (const char* key : {"big", "small", "wraps", "low", "huge"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
  EXPECT_EQ(Preferences::GetFloat("fits"), 3e38f);
  EXPECT_EQ(Preferences::GetInt("whole"), std::numeric_limits<int>::min());
}

TEST_F(Files, PreferencesThatCouldNotBeSavedAreKeptForTheNextTry) {
  Preferences::SetInt("count", 3);
  {
    const FullDisk disk(0);
    EXPECT_FALSE(Preferences::Save());
  }
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("not saved")));
  // Nothing has been set in between, so this writes what the failed attempt kept.
  EXPECT_TRUE(Preferences::Save());
  EXPECT_THAT(*Storage::Read(Preferences::kFile), HasSubstr("count"));
}

TEST_F(Files, OnlyHttpsAndMarketLinksAreOpened) {
  for (const char* link : {"file:///etc/passwd", "http://a.example", "--help", "https://a.example/; rm x", ""}) {
    Application::OpenLink(link);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Refused"))) << link;
  }
  Application::OpenLink("https://a.example/page?x=1");
  Application::OpenLink("market://details?id=a");
}

}  // namespace
}  // namespace kessfall
