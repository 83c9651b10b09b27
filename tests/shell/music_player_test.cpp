/*
 * Checks the music, which changes tracks by fading, and the hum of each zone, which is a loop. The
 * music tests share one Ambience and move its clock with Wait, so their times are sums of the
 * waits before them. The hum tests spawn a ZoneAmbient by itself and then whole rooms, and switch
 * them off and on.
 */
#include "shell/sound/music_player.h"

#include "shell/sound/sound_container.h"
#include "shell/sound/zone_ambient.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class Music : public EngineTest {
 protected:
  // The player is spawned by its member initialiser before this body runs. The wait outlasts a
  // fade of two seconds, so each test begins with track `a` playing.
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
  // One second into a fade of two leaves half the volume, give or take a frame.
  EXPECT_NEAR(player->aud->volume, 0.5f, 0.02f);
  // This makes 2.1 seconds since the request, just past the fade.
  Wait(1.1);
  EXPECT_EQ(Playing(), "SFX/Music/Zone2");
  EXPECT_EQ(player->aud->volume, 1);
}

TEST_F(Music, ComesBackAfterTheGlassesAsTheTrackLastAskedFor) {
  // The first round asks for nothing meanwhile and gets back `a`. The second asks for `b`, which
  // must not interrupt 178 but has to be what follows it.
  for (const auto& [asked, after] : {std::pair{"", "SFX/Music/Zone1"}, {"b", "SFX/Music/Zone2"}}) {
    player->ZRN178Start();
    if (*asked) player->WhatPlay(asked);
    // Three seconds cover the fade with room to spare.
    Wait(3);
    EXPECT_EQ(Playing(), "SFX/Music/178");
    player->ZRN178Stop();
    Wait(3);
    EXPECT_EQ(Playing(), after);
  }
}

TEST_F(Music, AMissingClipIsAnErrorLineAndSilence) {
  EXPECT_FALSE(SoundContainer::GetClip("SFX/Music/None.ogg"));
  // Taking the line out also keeps it from failing the test at its end, where leftover error lines
  // are not allowed.
  EXPECT_THAT(errors.Take(), testing::ElementsAre("Clip Not Found: SFX/Music/None.ogg!"));
}

using ZoneHum = EngineTest;

TEST_F(ZoneHum, LoopsItsZonesClipAfterTheEntrySoundOnce) {
  struct Case {
    const char* zone;
    const char* loop;
    int entrySounds;
  };
  for (const auto& [zone, loop, entrySounds] :
       {Case{"lcz", "SFX/Ambient/Zone1/Loop", 0}, Case{"hcz", "SFX/Ambient/Zone2/Loop", 1},
        Case{"ez", "SFX/Ambient/Zone3/Loop", 1}}) {
    // Doubled braces come out of the format as single ones. The one plain pair, before `: true`,
    // takes the zone's name and so sets that zone's flag.
    const Ref<GameObject> hum = Spawn("hum", fmt::format(R"(
      AudioSource: {{}}
      children: {{Entry: {{AudioSource: {{}}}}}}
      ZoneAmbient:
        {}: true
        Zone1: SFX/Ambient/Zone1/Loop
        Zone2: SFX/Ambient/Zone2/Loop
        Zone3: SFX/Ambient/Zone3/Loop
        ToZone2: SFX/Ambient/ToZone2
        ToZone3: SFX/Ambient/ToZone3
        audios: .
        audio2: Entry
    )",
                                                         zone));
    Wait(0.1);
    const Ref<AudioSource> source = hum->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying() && source->loop) << zone;
    EXPECT_EQ(source->Clip().Name(), loop);
    EXPECT_EQ(hum->Find("Entry")->GetComponent<AudioSource>()->IsPlaying(), entrySounds == 1) << zone;

    // Once begun it is left alone, even when its room comes back on.
    source->Stop();
    hum->SetActive(false);
    hum->SetActive(true);
    Wait(0.1);
    EXPECT_FALSE(source->IsPlaying()) << zone;
  }
}

TEST_F(ZoneHum, EveryRoomHumsWithItsOwnZoneWheneverItIsOn) {
  for (const auto& [room, loop] :
       {std::pair{"room2", "SFX/Ambient/Zone1/Loop"}, {"room2z3", "SFX/Ambient/Zone3/Loop"}}) {
    const Ref<GameObject> object = Instantiate(Content::Get<Template>(room), Vec3(0));
    object->SetActive(true);
    Wait(0.1);
    const Ref<AudioSource> hum = object->Find("Hum")->GetComponent<AudioSource>();
    EXPECT_TRUE(hum->IsPlaying()) << room;
    EXPECT_EQ(hum->Clip().Name(), loop);
    // Here the loop was not stopped by hand, so it must be playing as soon as the room is on, with
    // no frame in between.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(hum->IsPlaying()) << room << " when it comes back on";
  }
}

}  // namespace
}  // namespace kessfall
