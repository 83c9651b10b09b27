// Commands that go through the main menu.
#include <map>

#include "drive/command.h"
#include "drive/menus.h"
#include "drive/playing.h"
#include "persistence/save_files.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_list.h"
#include "platform/ui/widget.h"
#include "shell/launch.h"
#include "shell/menu/main_menu.h"
#include "shell/texts/game_language.h"

namespace kessfall::drive {
namespace {

// From the word in a command to the name of the control to tap. Words are matched exactly, so
// "Safe" is refused.
const std::map<std::string, std::string> kDifficultyControls = {
    {"safe", "Safe"}, {"euclid", "Euclid"}, {"keter", "Keter"}};

// Taps the field only if it isn't selected yet, since the typed text names no field of its own.
void FillIn(Driver& driver, std::string_view field, const std::string& text) {
  if (!FindObject(field)->GetComponent<InputField>()->IsSelected()) TapControl(driver, field);
  TypeText(driver, text);
}

Json Menu(Driver& driver, Arguments& arguments) {
  arguments.End();
  ReachMainMenu(driver);
  return {};
}

Json New(Driver& driver, Arguments& arguments) {
  const std::string seed = arguments.Word("a seed");
  std::string difficulty = "safe";
  bool intro = false;
  // All options are read before the menu is touched, so a mistyped word leaves the game where it
  // was. They come in any order, and the last difficulty wins: "new abc euclid keter" starts on
  // keter.
  while (!arguments.AtEnd()) {
    const std::string word = arguments.Word("an option");
    if (word == "intro") {
      intro = true;
    } else if (kDifficultyControls.contains(word)) {
      difficulty = word;
    } else {
      throw std::runtime_error(fmt::format("expected safe, euclid, keter or intro, found \"{}\"", word));
    }
  }

  ReachMainMenu(driver);
  TapControl(driver, "NewGame");
  FillIn(driver, "SaveNameField", "drive");
  FillIn(driver, "SeedField", seed);
  TapControl(driver, kDifficultyControls.at(difficulty));
  // A tap flips the switch, so it is tapped only when it differs from what was asked for.
  if (FindComponent<GameStart>()->intro->IsOn() != intro) TapControl(driver, "Intro");
  TapControl(driver, "Start");
  // Returns once the loading screen is dealt with, so the next command doesn't have to wait for
  // it.
  PassLoadingScreen(driver);
  return {};
}

/// Turns the wheel over the list until the middle of `widget` is in it.
void ScrollTo(Driver& driver, const Widget& widget) {
  // The widget must sit inside a ScrollList. The list's own rectangle is read once, while the
  // widget's is read again on each turn because scrolling moves it.
  const Ref<ScrollList> list = widget.GetComponentInParent<ScrollList>();
  const Rect view = list->GetComponent<Widget>()->ScreenRect();
  // The pointer goes over the list first, so that the wheel turns there.
  Feed(driver, PointerEvent{PointerEvent::Phase::kMove, view.Center(), PointerEvent::kMouse});
  while (!view.Contains(widget.ScreenRect().Center())) {
    const float before = list->Offset();
    Feed(driver, WheelEvent{widget.ScreenPosition().y < view.Center().y ? -1.0f : 1.0f});
    // An offset that no longer changes means the list has reached its end. Without this test the
    // loop would never finish for a widget that can't be brought into view.
    if (list->Offset() == before) throw std::runtime_error("the list does not scroll that far");
  }
}

Json Load(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Rest("the name of a save");
  ReachMainMenu(driver);
  TapControl(driver, "LoadGame");

  // The name works with or without the ending of save files, and may contain spaces.
  const Ref<GameObject> row = FindComponent<GameStart>()->loadParent->Find(
      name.ends_with(kSaveEnding) ? name : name + std::string(kSaveEnding));
  if (!row) throw std::runtime_error(fmt::format("there is no save \"{}\"", name));
  const GameObject& button = *row->Find("LoadButton");
  // A save that can't be loaded has its button disabled, and the row's own error text becomes the
  // command's error.
  if (!button.GetComponent<Button>()->interactable) {
    throw std::runtime_error(row->Find("ErrorText")->GetComponent<Label>()->text);
  }

  const Widget& place = *button.GetComponent<Widget>();
  // The tap goes to a pixel, so the button must be scrolled into view before its centre is read.
  // Tapping by name would not say which row's button is meant.
  ScrollTo(driver, place);
  TapAt(driver, place.ScreenRect().Center());
  PassLoadingScreen(driver);
  // Loading can also fail after the tap. The scene reached at the end shows it, since a loaded
  // save ends in the level.
  if (SceneName() != scenes::kLevel) throw std::runtime_error(Localized("mm.saveBrokenError"));
  return {};
}

const Commands kCommands{{"menu", Menu}, {"new", New}, {"load", Load}};

}  // namespace
}  // namespace kessfall::drive
