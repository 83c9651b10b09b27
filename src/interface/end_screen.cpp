/*
 * Runs the end of a game: Show records the ending, grants achievements, shuts the level down
 * behind the screen and starts Conclude, which brings in the track and then the statistics on a
 * timer. The recorded ending also blocks a second one and, through Ending, the death screen. From
 * the statistics the player can go on to the credits or the achievements.
 */
#include "interface/end_screen.h"

#include "facility/level_hub.h"
#include "interface/achievements.h"
#include "interface/achievements_menu.h"
#include "interface/running_game.h"
#include "platform/content/content.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "shell/difficulty.h"
#include "shell/sound/music_player.h"
#include "shell/sound/outbreak_ambience.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Indexed by the ending's number, and its length sets the range that Show accepts. A new ending
// also needs a picture, a title and an epilogue under the same number.
constexpr std::array kTracks = {
    "SFX/Ending/GateA/EndingA1.ogg", "SFX/Ending/GateA/EndingA2.ogg", "SFX/Ending/GateB/EndingB3.ogg",
    "SFX/Ending/GateB/EndingB2.ogg", "SFX/Ending/GateB/EndingB1.ogg",
};

constexpr float kSecondsToTrack = 2;
// Counted from the start of the track, so the statistics appear four seconds after the screen.
constexpr float kSecondsToStatistics = 2;
constexpr Color kLogoBehindCredits = Color::Bytes(150, 150, 150);

// The "console" achievement rewards a run in which the console was not used.
void GrantEndingAchievements() {
  if (!RoomTemplates::instance->console_used) GrantAchievement("console");
  GrantAchievement("055");
  if (FindComponent<GM>()->hard) GrantAchievement("keter");
}

std::string Statistics() {
  const RoomTemplates& hub = *RoomTemplates::instance;
  const Achievements& achieved = *Achievements::instance;
  return FillText("game.end.statistics",
                  {{"ROOM_COUNT", fmt::format("{}/{}", std::min(hub.roomsFounded, hub.roomsCount), hub.roomsCount)},
                   {"REFINED_COUNT", std::to_string(hub.itemsRefined)},
                   {"ACHIEVEMENTS_UNLOCKED", std::to_string(achieved.achievementsAcquired.size())},
                   {"ALL_ACHIEVEMENTS", std::to_string(achieved.achievementsList.size())}});
}

}  // namespace

KESSFALL_COMPONENT(EndScreen);

void EndScreen::Describe(Fields& fields) {
  fields.Required("ES", ES);
  fields.Required("Menu", Menu);
  fields.Required("title", title_);
  fields.Required("epilogue", epilogue_);
  fields.Required("scene", scene_);
  fields.Required("Text", Text);
  fields.Required("logo", logo);
  fields.Required("credits", credits);
  fields.Required("achievements", achievements);
  fields.Required("endSound", endSound);
  fields.Required("input", input);
  fields.Required("rooms", rooms);
  fields.Required("breachSounds", breachSounds);
  fields.State("ending", ending_);
  fields.Action("ShowCredits", this, &EndScreen::ShowCredits);
  fields.Action("AchievementsLoad", this, &EndScreen::AchievementsLoad);
}

void EndScreen::Show(int ending) {
  // Tested before the guard for a second ending, so a bad number throws even when the game has
  // already ended.
  if (ending < 0 || ending >= std::ssize(kTracks))
    throw std::out_of_range(fmt::format("there is no ending {}", ending));
  if (ending_) return;
  // Set before the rest, as Conclude reads it without a test and DieScreen::Show stays away once
  // it has a value.
  ending_ = ending;
  // Granted well before Statistics counts the achievements, so these are in the total.
  GrantEndingAchievements();
  CloseLevel();
  // Read only now: each ending's picture is as large as a loading screen's.
  scene_->texture = Content::Get<Texture>(fmt::format("ending/{}", ending));
  ES->SetActive(true);
  endSound->Play(SoundContainer::GetClip("SFX/General/LightSwitch.ogg"));
  StartRoutine(Conclude());
}

// Game time goes on behind the screen, so nothing that is left in the level may be heard, worked, or harm the player.
void EndScreen::CloseLevel() const {
  breachSounds->CancelInvoke();
  if (const auto music = FindComponent<Ambience>()) Destroy(music->Owner());
  // Works both ways: sources under this screen are enabled and all others disabled. Inactive
  // objects are included, so one activated later stays silent too.
  for (const Ref<AudioSource>& source : FindComponents<AudioSource>(Inactive::kInclude))
    source->SetEnabled(source->Owner().IsWithin(Owner()));

  Inventory::instance->SetOpen(false);
  Inventory::instance->SetEnabled(false);
  PlayerObject().GetComponent<FirstPersonController>()->m_MouseLook.canLock = false;
  SetPlayerMobile(false);
  Health::instance->godmode = Health::notarget = true;
  input->SetActive(false);
  // A restore puts the player among the scenery.
  PlayerObject().SetParent(nullptr);
  // Must follow the detaching of the player, who would otherwise be switched off along with the
  // scenery.
  rooms->SetActive(false);
}

// Waits in real seconds, so the scale of game time does not stretch or stop it.
Routine EndScreen::Conclude() {
  co_await RealSeconds(kSecondsToTrack);
  endSound->PlayOneShot(SoundContainer::GetClip(kTracks[*ending_]));
  co_await RealSeconds(kSecondsToStatistics);
  title_->text = Localized(fmt::format("game.end.title{}", *ending_));
  epilogue_->text = Localized(fmt::format("game.end.epilogue{}", *ending_));
  // Filled in only now, just before the menu that shows it.
  Text->text = Statistics();
  Menu->SetActive(true);
}

void EndScreen::ShowCredits() {
  // Cuts off the ending's track if it is still playing.
  endSound->Stop();
  Menu->SetActive(false);
  logo->color = kLogoBehindCredits;
  credits->SetActive(true);
}

void EndScreen::AchievementsLoad() {
  achievements->Open(AchievementsMenu::Origin::kEnd);
  Menu->SetActive(false);
}

}  // namespace kessfall
