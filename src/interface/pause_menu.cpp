/*
 * Runs the pause menu and the trigger that opens it. PauseButton only activates the menu's object;
 * OnEnable then stops the level and resets the panels, and OnDisable lets the level go on unless
 * the achievements menu has taken over. Saving depends on the difficulty: the save button works on
 * the easy one, while the hard one saves on exit.
 */
#include "interface/pause_menu.h"

#include <algorithm>

#include "creatures/statue/statue.h"
#include "creatures/zrn049.h"
#include "creatures/zrn106.h"
#include "devices/keypad.h"
#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "facility/room_activation.h"
#include "interface/achievements_menu.h"
#include "interface/running_game.h"
#include "persistence/save_load.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "shell/difficulty.h"
#include "shell/launch.h"
#include "shell/loading_screen.h"
#include "shell/settings/settings.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kHidingDistance = 8;
// Real seconds that the menu may stay open if a creature was near when it opened.
constexpr float kHidingSeconds = 20;

constexpr Color kRefused{1, 0, 0, 1};
constexpr Color kSaved{0, 1, 0, 1};

// Tests the one component found of each listed type and stops at the first that is near. A type
// with none in the level counts as not near, and so does a distance of exactly 8.
template <class... Creature>
bool IsAnyNear() {
  const auto isNear = [](const auto& creature) {
    return creature && Distance(creature->Position(), Health::instance->Position()) < kHidingDistance;
  };
  return Health::instance && (isNear(FindComponent<Creature>()) || ...);
}

// True if the player's body touches the box of at least one room, and false between rooms.
bool IsPlayerInARoom() {
  const Bounds body = PlayerBody().WorldBounds();
  return std::ranges::any_of(FindComponents<RoomSHOpt>(), [&](const auto& box) { return box->Touches(body); });
}

/// Why the save button won't save; empty if it will.
std::string_view SaveRefusal() {
  // The order decides which reason is shown: a dead player on another difficulty is told about the
  // difficulty.
  if (!FindComponent<GM>()->easy) return "game.save.youcantsave";
  if (Health::instance->IsDead()) return "game.save.youdied";
  if (!FindComponent<SaveLoad>()->canSave || !IsPlayerInARoom()) return "game.save.cantsave";
  return {};
}

/// They stop the game too, and would be left open over a running one.
void CloseOtherScreens() {
  Inventory::instance->SetOpen(false);
  if (const auto keypad = FindComponent<KeyPadHUD>()) keypad->Exit();
}

}  // namespace

KESSFALL_COMPONENT(PauseMenu);
KESSFALL_COMPONENT(PauseButton);

void PauseMenu::Describe(Fields& fields) {
  fields.Required("Main", Main);
  fields.Required("desc", desc);
  fields.Required("save", save);
  fields.Required("loadButton", loadButton_);
  fields.Required("consoleButton", consoleButton);
  fields.Required("consoleView", consoleView);
  fields.Required("returnButton", returnButton);
  fields.Required("achievements", achievements);
  fields.Action("Resume", this, &PauseMenu::Resume);
  fields.Action("Save", this, &PauseMenu::Save);
  fields.Action("Load", this, &PauseMenu::Load);
  fields.Action("Exit", this, &PauseMenu::Exit);
  fields.Action("Console", this, &PauseMenu::Console);
  fields.Action("SettingsMenu", this, &PauseMenu::SettingsMenu);
  fields.Action("Return", this, &PauseMenu::Return);
  fields.Action("Achievements", this, &PauseMenu::Achievements);
}

void PauseMenu::OnEnable() {
  // Comes before the level is paused, so that closing a screen which had stopped the game cannot
  // undo this pause.
  CloseOtherScreens();
  Input::SetCursorLocked(false);
  SetLevelPaused(true);
  desc->text = DescribeGame("game.pause.description", RoomTemplates::instance->originalSeed);
  ShowSaveCaption("game.pause.save", kWhite);
  loadButton_->interactable = GameHasSave();
  warnedOfFailedSave_ = false;
  // Brings back the main panel, whichever one was open when the menu last closed.
  Return();
  if (IsAnyNear<ZRN173AI, ZRN106AI, ZRN049AI>()) StartRoutine(StopHiding());
}

void PauseMenu::OnDisable() {
  // While the level is being torn down these may already be gone, and there is nothing left to
  // resume.
  const bool levelIsGoing = !RoomTemplates::instance || !Settings::instance || !achievements;
  // Achievements opens its menu before it switches this one off, so an active achievements menu
  // here means that the pause goes on.
  if (levelIsGoing || achievements->Owner().IsActive()) return;
  Settings::instance->ReturnVoid();
  Settings::instance->settingsGameObject->SetActive(false);
  SetLevelPaused(false);
}

Routine PauseMenu::StopHiding() {
  // Game time stands still in the pause, so the wait has to be in real time.
  co_await RealSeconds(kHidingSeconds);
  ShowHint("game.menu.a1");
  RoomTemplates::instance->stopHidingSource->Play();
  Resume();
}

void PauseMenu::Save() {
  const std::string_view refusal = SaveRefusal();
  if (!refusal.empty()) return ShowSaveCaption(refusal, kRefused);
  // A failed write leaves the button alone, as an earlier save can still be loaded.
  if (WriteSave()) loadButton_->interactable = true;
}

bool PauseMenu::WriteSave() const {
  const bool written = FindComponent<SaveLoad>()->Save();
  // Most often a full or read-only disk; the save that was there before is still whole.
  written ? ShowSaveCaption("game.save.saved", kSaved) : ShowSaveCaption("game.save.cantsave", kRefused);
  return written;
}

void PauseMenu::ShowSaveCaption(std::string_view key, Color color) const {
  save->text = Localized(key);
  save->color = color;
}

void PauseMenu::Load() {
  // A failed load turns the button off and keeps the menu open.
  loadButton_->interactable = FindComponent<SaveLoad>()->Load();
  if (loadButton_->interactable) Resume();
}

void PauseMenu::Exit() {
  const bool saves = FindComponent<GM>()->hard && FindComponent<SaveLoad>()->canSave && !Health::instance->IsDead();
  // The first failed save keeps the player here with the caption showing, and sets the flag; a
  // second try quits even if saving fails again. Opening the menu anew clears the flag. A save
  // that succeeds never touches it.
  if (saves && !WriteSave() && !std::exchange(warnedOfFailedSave_, true)) return;
  QuitToMenu();
}

void PauseMenu::ShowMainPanel(bool shown) const {
  Main->SetActive(shown);
  consoleButton->Owner().SetActive(shown);
  // Read each time the panel changes, so a switch made in the settings takes effect on the way
  // back.
  consoleButton->interactable = Settings::instance->enableConsole->IsOn();
}

void PauseMenu::Console() {
  // Tested here as well as on the button, so the setting holds however the action is called.
  if (!Settings::instance->enableConsole->IsOn()) return;
  ShowMainPanel(false);
  consoleView->SetActive(true);
  returnButton->SetActive(true);
}

void PauseMenu::SettingsMenu() {
  ShowMainPanel(false);
  Settings::instance->settingsGameObject->SetActive(true);
}

void PauseMenu::Return() {
  Settings::instance->settingsGameObject->SetActive(false);
  returnButton->SetActive(false);
  consoleView->SetActive(false);
  ShowMainPanel(true);
}

void PauseMenu::Achievements() {
  // Must come before this menu is switched off, since OnDisable looks at whether the achievements
  // are open.
  achievements->Open(AchievementsMenu::Origin::kPause);
  Owner().SetActive(false);
}

void PauseButton::Describe(Fields& fields) {
  fields.Required("PauseMenu", PauseMenu);
  fields.Required("yieldsTo", yieldsTo_);
}

void PauseButton::Update() {
  // A player who has switched away or minimised the window comes back to a stopped game.
  const bool isAsked = Input::KeyDown(Key::kEscape) || Input::FocusLost();
  // A loading screen swallows the request; it is not kept for later.
  if (!isAsked || LoadingStatus::IsShown()) return;
  // Any listed screen that is up keeps the menu closed, even when the window loses focus.
  if (std::ranges::none_of(yieldsTo_, [](const auto& screen) { return screen->IsActive(); }))
    PauseMenu->SetActive(true);
}

}  // namespace kessfall
