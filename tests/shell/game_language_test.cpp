/*
 * Checks how a language table is read and which language is chosen at start. Boot spawns a
 * GameLanguage and runs a frame, after which Localized answers from the table in use. Settings and
 * environment last from one Boot to the next within a test.
 */
#include "shell/texts/game_language.h"

#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class Language : public EngineTest {
 protected:
  void Boot() {
    Spawn("store", "GameLanguage: {languages: [English, Spanish]}");
    Frames(1);
  }
};

TEST_F(Language, ReadsKeysAndTextsUpToADuplicate) {
  Boot();
  // The second `a` ends the reading with one error, so `c` is not taken in and Localized gives
  // back the key itself. The value of `b` stops at its second equals sign.
  GameLanguage::l->LoadLanguage({"# note\r\n  a =  one \r\nb = two = three\n\na = again\nc = late"});
  EXPECT_EQ(Localized("a"), "one");
  EXPECT_EQ(Localized("b"), "two");
  EXPECT_EQ(Localized("c"), "c");
  EXPECT_THAT(errors.Take(), testing::SizeIs(1));
}

TEST_F(Language, FollowsTheSettingThenTheDeviceThenEnglish) {
  const struct {
    const char* stored;
    const char* locale;
    const char* word;
  } cases[] = {{nullptr, "es_MX.UTF-8", "tarjeta"},
               {"system", "fi_FI.UTF-8", "keycard"},
               {"Spanish", "en_GB", "tarjeta"},
               {"English", "es_ES", "keycard"},
               {"Klingon", "es_ES", "keycard"}};
  // The case with nothing stored must come first, since its Boot stores "system". An unknown
  // language such as Klingon gives English even on a Spanish device, and the setting stays as it
  // was.
  for (const auto& [stored, locale, word] : cases) {
    setenv("LANG", locale, true);
    if (stored) Preferences::SetString("language", stored);
    Boot();
    EXPECT_THAT(Localized("game.ds.needKey"), testing::HasSubstr(word)) << locale;
    EXPECT_EQ(Preferences::GetString("language"), stored ? stored : "system");
    EXPECT_THAT(FindComponents<GameLanguage>(), testing::SizeIs(1));
  }
}

}  // namespace
}  // namespace kessfall
