/*
 * Freezes the game on a death and fills the panel with the cause, the game's description and a
 * load button that works only if there is a save to load. Leaving goes through Hide, after a
 * revive or a successful load, or through Quit to the menu.
 */
#include "interface/death_screen.h"

#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "interface/end_screen.h"
#include "interface/running_game.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/difficulty.h"
#include "shell/launch.h"

namespace kessfall {
namespace {

constexpr Color kUnavailable{0.5f, 0.5f, 0.5f, 1};

}  // namespace

KESSFALL_COMPONENT(DieScreen);

void DieScreen::Describe(Fields& fields) {
  fields.Required("DS", DS);
  fields.Required("message", message_);
  fields.Required("saveText", saveText_);
  fields.Required("loadButton", loadButton_);
  fields.Action("Load", this, &DieScreen::Load);
  fields.Action("Quit", this, &DieScreen::Quit);
}

void DieScreen::Show(const std::string& DeathMSG) {
  if (FindComponent<EndScreen>()->Ending()) return;
  Time::SetScale(0);
  ShowLevelControls(false);
  DS->SetActive(true);
  message_->text = DeathMSG;
  saveText_->text = DescribeGame("game.death.description", std::to_string(RoomTemplates::instance->GeneratorSeed));
  // On Keter death forfeits the save, even one that the disk would not let go of.
  loadButton_->interactable = !FindComponent<GM>()->hard && GameHasSave();
  loadButton_->GetComponentInChildren<Label>()->color = loadButton_->interactable ? kWhite : kUnavailable;
}

void DieScreen::Hide() {
  // Without this test, a call while the panel is down would end a pause that something else had
  // begun.
  if (!DS->IsActiveSelf()) return;
  DS->SetActive(false);
  SetLevelPaused(false);
}

void DieScreen::Load() {
  // A failed load leaves the panel up and turns the button off until Show judges it again.
  loadButton_->interactable = FindComponent<SaveLoad>()->Load();
  if (loadButton_->interactable) Hide();
}

void DieScreen::Quit() { QuitToMenu(); }

}  // namespace kessfall
