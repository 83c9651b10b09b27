#include "shell/music_player.h"

#include "shell/sound_container.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class Music : public EngineTest {
 protected:
  Music() {
    player->WhatPlay("a");
    Wait(2.1);
  }

  std::string Playing() const { return player->aud->IsPlaying() ? player->aud->Clip().Name() : ""; }

  Ref<Ambience> player = Spawn("music", R"(
    AudioSource: {positional: false}
    Ambience:
      aud: .
      ambience: [{name: a, fileName: Zone1}, {name: b, fileName: Zone2}, {name: 178, fileName: 178}]
  )")
                             ->GetComponent<Ambience>();
};

TEST_F(Music, FadesOutForTwoSecondsBeforeItChanges) {
  player->WhatPlay("a");
  Wait(1);
  EXPECT_EQ(player->aud->volume, 1) << "the same track goes on";

  player->WhatPlay("b");
  Wait(1);
  EXPECT_EQ(Playing(), "SFX/Music/Zone1");
  EXPECT_NEAR(player->aud->volume, 0.5f, 0.02f);
  Wait(1.1);
  EXPECT_EQ(Playing(), "SFX/Music/Zone2");
  EXPECT_EQ(player->aud->volume, 1);
}

TEST_F(Music, ComesBackAfterTheGlassesAsTheTrackLastAskedFor) {
  for (const auto& [asked, after] : {std::pair{"", "SFX/Music/Zone1"}, {"b", "SFX/Music/Zone2"}}) {
    player->ZRN178Start();
    if (*asked) player->WhatPlay(asked);
    Wait(3);
    EXPECT_EQ(Playing(), "SFX/Music/178");
    player->ZRN178Stop();
    Wait(3);
    EXPECT_EQ(Playing(), after);
  }
}

TEST_F(Music, AMissingClipIsAnErrorLineAndSilence) {
  EXPECT_FALSE(SoundContainer::GetClip("SFX/Music/None.ogg"));
  EXPECT_THAT(errors.Take(), testing::ElementsAre("Clip Not Found: SFX/Music/None.ogg!"));
}

}  // namespace
}  // namespace kessfall
