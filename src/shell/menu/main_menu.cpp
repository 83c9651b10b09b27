/*
 * Runs the main menu: one window at a time, a form for a new game and a list of saves. Both ways
 * into a level write their choices to `MainMenuPreferences` and then call `Leave`, which loads the
 * level after a short delay. Starting the menu resets those choices, so nothing carries over from
 * the last game.
 */
#include "shell/menu/main_menu.h"

#include "interface/ad_handler.h"
#include "persistence/save_files.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/os/application.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "platform/ui/controls/button.h"
#include "shell/launch.h"
#include "shell/menu/menu_choices.h"
#include "shell/menu/seed_text.h"
#include "shell/settings/button_layout.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// In the order of the toggles in `diff`, which `DescribeDifficulty` uses as the index.
constexpr std::array kDifficultyDescriptions = {"mm.safeDesc", "mm.euclidDesc", "mm.keterDesc"};
constexpr float kStepSeconds = 0.5f;
constexpr Color kRefusedColor = Color::Bytes(255, 0, 0);

/// What a save's row says below its name.
std::string StatusLine(const std::optional<SaveHeader>& header) {
  // No header means that the file could not be read as a save; a header that is not loadable is
  // reported as a version error.
  if (!header) return Localized("mm.saveBrokenError");
  return header->IsLoadable() ? header->SaveTime : Localized("mm.saveVerError");
}

}  // namespace

KESSFALL_COMPONENT(GameStart);

void GameStart::Describe(Fields& fields) {
  fields.Required("Windows", Windows);
  fields.Required("Name", Name);
  fields.Required("mapSeed", mapSeed);
  fields.Required("intro", intro);
  fields.Required("diff", diff);
  fields.Required("diffDesc", diffDesc);
  fields.Required("LoadPanel", LoadPanel);
  fields.Required("loadParent", loadParent);
  fields.Required("noSavesFound", noSavesFound);
  fields.Required("loadFailure", loadFailure);
  fields.State("listPanels", listPanels);
  fields.Action("NewGame", this, &GameStart::NewGame);
  fields.Action("LoadGame", this, &GameStart::LoadGame);
  fields.Action("SettingsMenu", this, &GameStart::SettingsMenu);
  fields.Action("Credits", this, &GameStart::Credits);
  fields.Action("Back", this, &GameStart::Back);
  fields.Action("Exit", this, &GameStart::Exit);
  fields.Action("New", this, &GameStart::New);
  fields.Action("DescribeDifficulty", this, &GameStart::DescribeDifficulty);
}

void GameStart::Start() {
  // Comes before the reset, because `LoadGame` reads `loadFailed` to decide whether to show the
  // failure notice.
  if (MainMenuPreferences::loadFailed) LoadGame();
  MainMenuPreferences::Reset();
  ButtonLayout::Migrate();
  GetComponent<AudioSource>()->Play(SoundContainer::GetClip("SFX/Music/Menu.ogg"));
}

void GameStart::WindowActive(int index) {
  for (int i = 0; i < kWindowCount; ++i) Windows[i]->SetActive(i == index);
  // The advertisement counts as covered in every window but the main one.
  if (const auto ads = FindComponent<ADGPlay>()) ads->SetCovered(index != kMain);
}

void GameStart::Exit() { Application::Quit(); }

void GameStart::NewGame() {
  WindowActive(kNewGame);
  DescribeDifficulty();
  // Each opening of the window offers a new seed, which the player may overwrite.
  mapSeed->SetText(GenerateRandomSeed());
}

void GameStart::DescribeDifficulty() {
  for (size_t i = 0; i < diff.size(); ++i) {
    // With no toggle on, the old description stays.
    if (diff[i]->IsOn()) diffDesc->text = Localized(kDifficultyDescriptions[i]);
  }
}

void GameStart::New() {
  // Once the menu is leaving, a further click must not change the choices the level is about to
  // read.
  if (IsLeaving()) return;
  // A name may hold nothing that is usable in a file name, so it is the converted form that is
  // tested. The replacement also shows in the field.
  if (SafeFileName(Name->Text()).empty()) Name->SetText("unnamed");
  MainMenuPreferences::saveName = SafeFileName(Name->Text());
  MainMenuPreferences::intro = intro->IsOn();
  MainMenuPreferences::easy = diff[0]->IsOn();
  MainMenuPreferences::normal = diff[1]->IsOn();
  MainMenuPreferences::hard = diff[2]->IsOn();
  // The seed is kept both as typed and as the number derived from it.
  MainMenuPreferences::originalSeed = mapSeed->Text();
  MainMenuPreferences::mapSeed = GetIntFromSeed(mapSeed->Text());
  Leave();
}

void GameStart::LoadGame() {
  // Empties the list before the rows are rebuilt, so opening the window again or deleting a save
  // leaves no duplicates.
  for (const Ref<GameObject>& row : std::exchange(listPanels, {})) Destroy(row);

  // Creating the folder first means there is one to list, even before the first save.
  Storage::CreateFolder(kSaveFolder);
  const std::vector<std::string> files = Storage::List(kSaveFolder);
  noSavesFound->SetActive(files.empty());
  loadFailure->SetActive(MainMenuPreferences::loadFailed);
  for (const std::string& fileName : files) {
    if (fileName.ends_with(kSaveEnding)) AddSaveRow(fileName);
  }
  WindowActive(kLoadGame);
}

void GameStart::AddSaveRow(const std::string& fileName) {
  const Ref<GameObject> row = listPanels.emplace_back(Instantiate(LoadPanel, loadParent));
  row->SetName(fileName);
  row->Find("SaveName")->GetComponent<Label>()->text = Localized("mm.sn") + ": " + Replaced(fileName, kSaveEnding, "");

  const std::optional<SaveHeader> header = ReadSaveHeader(fileName);
  // A save that cannot be loaded still gets a row, with the reason in red and its load button off;
  // it can still be deleted.
  const bool isLoadable = header && header->IsLoadable();
  Label& status = *row->Find("ErrorText")->GetComponent<Label>();
  status.text = StatusLine(header);
  status.color = isLoadable ? kWhite : kRefusedColor;

  Button& load = *row->Find("LoadButton")->GetComponent<Button>();
  load.interactable = isLoadable;
  // The name is captured by value, since `fileName` refers into a list that is gone once
  // `LoadGame` returns.
  load.onClick.Listen(*this, [this, fileName] { LoadSave(fileName); });
  row->Find("DeleteButton")->GetComponent<Button>()->onClick.Listen(*this, [this, fileName] { DeleteSave(fileName); });
}

void GameStart::LoadSave(const std::string& fileName) {
  if (IsLeaving()) return;
  // The other choices stay as `Start` reset them.
  MainMenuPreferences::loadSave = fileName;
  Leave();
}

void GameStart::DeleteSave(const std::string& fileName) {
  if (IsLeaving()) return;
  if (!Storage::Remove(SavePath(fileName))) Log::Error("Could not delete the save \"{}\"", fileName);
  // Rebuilds the list from the disk, so a save that could not be deleted stays in it. This must
  // come last: it destroys the row whose listener holds `fileName`.
  LoadGame();
}

void GameStart::Leave() {
  FindComponent<ADGPlay>()->HideBanner();
  // `New`, `LoadSave` and `DeleteSave` check `IsLeaving` because the menu is still on the screen
  // for this half second.
  Invoke(&GameStart::LoadScene, kStepSeconds);
}

void GameStart::LoadScene() { EnterLevel(); }

}  // namespace kessfall
