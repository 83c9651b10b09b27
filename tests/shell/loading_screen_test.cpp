/*
 * Drives the loading screen through LoadingStatus and reads what it shows from the objects in the
 * scene. Progress, sound and the start action are followed up to the moment the screen goes away.
 * Other tests show it many times over, to see what it draws at random and what it lets go of. The
 * last two take the CWM lines straight from their functions, once with the usual table and once
 * with a broken one.
 */
#include "shell/loading_screen.h"

#include <set>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/text/utf8.h"
#include "platform/ui/image.h"
#include "shell/texts/cwm_text.h"
#include "shell/texts/game_language.h"
#include "support/menu_test.h"

namespace kessfall {
namespace {

class LoadingScreen : public MenuTest {
 protected:
  LoadingScreen() { Do("wait 0.1"); }
  // The subtree counts the bar itself, which is no segment.
  static size_t LitSegments() { return FindObject("Bar")->Subtree().size() - 1; }
};

TEST_F(LoadingScreen, StaysSilentAndPutUntilExactlyAHundred) {
  int starts = 0;
  Preferences::SetFloat("soundVolume", 0.25f);
  LoadingStatus::SetAction([&] { starts += 100; });
  LoadingStatus::ShowLoadingScreen();
  // This action takes the place of the one set before the screen was shown. The final count of 1
  // proves that only the later one ran, and once; the first would have added 100.
  LoadingStatus::SetAction([&] { ++starts; });

  // A segment stands for four percent and both numbers are cut, not rounded: 99.9 gives 99 and 24
  // segments. At 101 the bar is full, yet the screen stays.
  const std::tuple<float, const char*, size_t> steps[] = {
      {3, "LOADING - 3 %", 0}, {4, "LOADING - 4 %", 1}, {99.9f, "LOADING - 99 %", 24}, {101, "LOADING - 101 %", 25}};
  for (const auto& [percent, text, segments] : steps) {
    LoadingStatus::SetProgress(percent);
    // The volume is turned up on each step so that the screen has to silence it again.
    Audio::SetMasterVolume(1);
    Do("key Space");
    EXPECT_EQ(Sight("LoadingProgress")["text"], text);
    EXPECT_EQ(LitSegments(), segments);
    EXPECT_EQ(Audio::MasterVolume(), 0);
  }

  // A finger that is already down counts.
  Do("touch 0 down 10 10");
  LoadingStatus::SetProgress(100);
  EXPECT_EQ(Audio::MasterVolume(), 0.25f);
  Do("wait 0.1");
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(LoadingStatus::IsShown());
}

TEST_F(LoadingScreen, NeverDrawsFromTheLevelsGenerator) {
  Random::Seed(7);
  std::set<std::string> headers;
  // Eighty showings are meant to be enough for each of the thirteen headers to turn up.
  for (int i = 0; i < 80; ++i) {
    LoadingStatus::ShowLoadingScreen();
    Do("wait 0.04");
    headers.insert(Sight("Header")["text"]);
    LoadingStatus::Hide();
    driver->Frame();
  }
  EXPECT_THAT(headers, testing::AllOf(testing::SizeIs(13), testing::Contains("CWM")));
  // The next number must be the first of a fresh stream with the same seed, which holds only if
  // the showings drew none.
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(7).Range(0, 1 << 30));
}

TEST_F(LoadingScreen, LetsGoOfItsPictureOnceItHides) {
  LoadingStatus::ShowLoadingScreen();
  Do("wait 0.1");
  // A weak pointer watches the pixels without keeping them alive.
  const std::weak_ptr<const void> pixels = FindObject("Image")->GetComponent<Image>()->texture.Lifetime();
  ASSERT_FALSE(pixels.expired());
  LoadingStatus::Hide();
  Do("wait 0.1");
  EXPECT_TRUE(pixels.expired());
}

TEST_F(LoadingScreen, CwmHasTwelveLinesAndTwoDatesAndGlitchesOneKindOfLetter) {
  std::set<std::string> lines;
  for (int i = 0; i < 400; ++i) lines.insert(DrawCwmLine());
  EXPECT_THAT(lines, testing::SizeIs(14));
  EXPECT_THAT(lines, testing::IsSupersetOf({"It will happen on Wednesday, January 1, 2020.", "01/01/2020"}));

  const std::u32string glitched = FromUtf8(Glitched("xññy"));
  // Both middle letters must become the same character, while their neighbours stay.
  EXPECT_EQ(glitched, (std::u32string{'x', glitched[1], glitched[1], 'y'}));
  EXPECT_TRUE(glitched[1] >= 130 && glitched[1] <= 250);
}

TEST_F(LoadingScreen, ShowsCwmFromATableThatDoesNotFitIt) {
  // A translation can break a date's braces, shorten its lists of names, or leave a line a letter long.
  GameLanguage::l->LoadLanguage(
      {"mm.cwm.longDate = {weekday}|{month}|{day}\nmm.cwm.shortDate = {day\n"
       "mm.cwm.weekdays = Mon\nmm.cwm.months =\nmm.cwm.radio = r\n"});
  std::set<std::string> lines;
  for (int i = 0; i < 400; ++i) lines.insert(DrawCwmLine());
  // A list too short for the date gives an empty name, so only the day is left in "||1". A brace
  // that is not closed is shown as it stands.
  EXPECT_THAT(lines, testing::IsSupersetOf({"||1", "{day", "r"}));
  for (const char* line : {"", "r", "ab"}) EXPECT_EQ(Glitched(line), line);
}

}  // namespace
}  // namespace kessfall
