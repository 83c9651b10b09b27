/*
 * Listens to what the player would hear during a breach and checks the names of the clips. Listen
 * gathers the one-shot clips of the player's AudioSource over a stretch of game time. Each test
 * sets the zone, the hour or the room in the Hub first, then compares what was heard.
 */
#include "shell/sound/outbreak_ambience.h"

#include <set>

#include "facility/places.h"
#include "player/player.h"
#include "support/player_test.h"

namespace kessfall {
namespace {

using testing::Contains;
using testing::HasSubstr;

class OutbreakAmbienceTest : public PlayerTest {
 protected:
  /// The clips that the player hears in so many seconds, which pass in long frames.
  std::set<std::string> Listen(int seconds) {
    std::set<std::string> heard;
    const Ref<AudioSource> ears = PlayerObject().GetComponent<AudioSource>();
    // Sounds left from an earlier stretch must not count in this one.
    ears->Stop();
    for (int second = 0; second < seconds; ++second) {
      Do("wait 1");
      const Data playing = Fields::Show(*ears);
      for (const Data& clip : playing["oneShots"].Items()) heard.insert(clip.AsText());
    }
    return heard;
  }

  OutbreakAmbienceTest() {
    // Five frames a second keep the long stretches cheap: 400 seconds are 2000 frames.
    Restart({.fps = 5});
    Begin("safe");
    Body().godmode = true;
  }
};

TEST_F(OutbreakAmbienceTest, TheNoisesSuitTheZoneAndTheHour) {
  Hub().PlayerZone = kHeavyZone;
  const auto heard = Listen(400);
  EXPECT_THAT(heard, Contains(HasSubstr("Zone2")));
  EXPECT_THAT(heard, testing::Not(Contains(HasSubstr("Zone1"))));
  Hub().intro = true;
  // Each also passes on an empty set, so the set must be shown not to be empty.
  EXPECT_THAT(Listen(200), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Pre-breach"))));
}

TEST_F(OutbreakAmbienceTest, TheAnnouncementAndTheScreamAreNotHeardOutside) {
  const auto ambience = FindComponent<StartBreachSounds>();
  // The exchange moves the player to the gate in name only and keeps the old room for later.
  const std::string inside = std::exchange(Hub().roomName, places::kGateA);
  ambience->PlayScripted();
  EXPECT_THAT(Listen(81), testing::IsEmpty());
  Hub().roomName = inside;
  ambience->PlayScripted();
  EXPECT_THAT(Listen(81), testing::AllOf(Contains(HasSubstr("scripted6")), Contains(HasSubstr("DirizScream"))));
}

}  // namespace
}  // namespace kessfall
