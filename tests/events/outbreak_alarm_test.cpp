/*
 * Follows the outbreak's announcements from the start room to their end while the player is far
 * away. Siren and voice are separate sources: leaving the room ends the siren, while the voice
 * goes on after the room itself has been switched off. The test samples the voice twice a second
 * until its object is gone, and then checks what was heard.
 */
#include "events/opening/outbreak_alarm.h"

#include "facility/tags.h"
#include "player/player.h"
#include "player/view/screen_shake.h"
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using OutbreakAlarmTest = ScenarioTest;

TEST_F(OutbreakAlarmTest, TheAnnouncementsFollowAPlayerWhoLeavesTheSirenBehind) {
  Do("new NO");
  const Ref<GameObject> room = FindWithTag(tags::kStartRoom);
  const Ref<AudioSource> siren = room->Find("Siren")->GetComponent<AudioSource>();
  const Ref<AudioSource> voice = FindObject("Announcements")->GetComponent<AudioSource>();
  EXPECT_TRUE(siren->IsPlaying());

  // Keeps the player alive through the long wait in the facility.
  Do("console godmode");
  Do("wait 0.5");
  PlayerObject().SetPosition(room->TransformPoint({0, 1.5f, -22}));
  Do("wait 0.5");
  EXPECT_FALSE(siren);
  Do("console teleport 914");

  std::vector<std::string> heard;
  std::string shakenDuring;
  for (int tick = 0; tick < 200 && voice; ++tick) {
    // A name is added only when it differs from the last one, so a clip sampled many times counts
    // once. The loop ends with the voice or after 100 s.
    if (voice->IsPlaying() && (heard.empty() || heard.back() != voice->Clip().Name()))
      heard.emplace_back(voice->Clip().Name());
    if (shakenDuring.empty() && FindComponent<ScreenShake>()->isRunning) shakenDuring = voice->Clip().Name();
    Do("wait 0.5");
  }
  EXPECT_FALSE(room->IsActive());
  ASSERT_EQ(heard.size(), 11u);
  EXPECT_EQ(heard.back(), "SFX/Alarm/Alarm2_11");
  EXPECT_EQ(shakenDuring, "SFX/Alarm/Alarm2_8");
  EXPECT_FALSE(room->GetComponent<StartBreachAlarm2>());
}

}  // namespace
}  // namespace kessfall
