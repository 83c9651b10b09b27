/*
 * Run settles the seed, the opening flag and the save name, then either restores a save or starts
 * a new game. A new game gets its rooms from the generator or from a named map, then the opening
 * set, navigation, the statue and the doors. Both ways end by handing the loading screen an
 * action, and for a new game that action is BeginPlay, which starts the opening or the outbreak.
 * Load is the separate last step of a restore.
 */
#include "facility/level_start.h"

#include <algorithm>

#include "creatures/statue/statue.h"
#include "events/opening/outbreak_alarm.h"
#include "events/opening/wake_up.h"
#include "facility/door_culling.h"
#include "facility/door_placement.h"
#include "facility/generation/map_generator.h"
#include "facility/level_hub.h"
#include "facility/room_activation.h"
#include "facility/room_trigger.h"
#include "facility/spawner.h"
#include "persistence/save_load.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "shell/difficulty.h"
#include "shell/launch.h"
#include "shell/loading_screen.h"
#include "shell/menu/menu_choices.h"
#include "shell/menu/seed_text.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr int kPercentWhenPopulated = 33;
constexpr float kOpeningBlinkSeconds = 0.2f;

/// For a file that can't be played after all.
void GiveUp() {
  MainMenuPreferences::loadFailed = true;
  LoadingStatus::Hide();
  QuitToMenu();
}

int CountRooms() {
  // Counts trigger boxes, not rooms: a room without an AmbienceRoom adds nothing to the total.
  return std::ranges::count_if(FindComponents<AmbienceRoom>(), [](const auto& box) { return !box->notCountAsRoom; });
}

}  // namespace

KESSFALL_COMPONENT(ZRNLoading);

void ZRNLoading::Describe(Fields& fields) {
  fields.Required("newGameObject", newGameObject);
  fields.Required("docORI", docORI);
  fields.Required("doc173", doc173);
  fields.Required("openingSet", openingSet);
  fields.State("intro", intro);
  fields.State("player", player);
}

Routine ZRNLoading::Run() {
  // Comes first because StartNewGame passes the hub's seed on to the generator.
  ChooseSeed();
  if (MainMenuPreferences::intro) RoomTemplates::instance->intro = true;
  if (!MainMenuPreferences::saveName.empty()) FindComponent<SaveLoad>()->saveName = MainMenuPreferences::saveName;
  if (MainMenuPreferences::loadSave.empty()) {
    co_await StartNewGame();
  } else {
    StartSavedGame();
  }
}

void ZRNLoading::StartSavedGame() {
  // On failure no action is set, and the player goes back to the menu.
  if (!FindComponent<SaveLoad>()->LoadGame(MainMenuPreferences::loadSave, true)) return GiveUp();
  LoadingStatus::SetAction([] {
    Time::SetScale(1);
    Settings::instance->UpdateSettings();
  });
}

Routine ZRNLoading::Load() {
  // The doors are waited for, so the player can't move before they hang.
  co_await GetComponent<DoorSpawner>()->SpawnDoorsLoad();
  // ReleasePlayer reads this field, so it has to be set first.
  player = PlayerObject();
  ReleasePlayer();
  Settings::instance->UpdateSettings();
  // A level may have no statue. Where there is one, the save decides whether it may move.
  if (const auto statue = FindComponent<ZRN173AI>()) statue->canMove = FindComponent<SaveLoad>()->canMove173;
}

void ZRNLoading::ChooseSeed() {
  RoomTemplates& hub = *RoomTemplates::instance;
  // Three cases: a seed chosen in the menu is taken over as text and number, without working the
  // number out again; a new game without one draws a text and derives the number from it; a saved
  // game without one leaves the hub's values alone.
  if (!MainMenuPreferences::originalSeed.empty()) {
    hub.originalSeed = MainMenuPreferences::originalSeed;
    hub.GeneratorSeed = MainMenuPreferences::mapSeed;
  } else if (MainMenuPreferences::loadSave.empty()) {
    hub.originalSeed = GenerateRandomSeed();
    hub.GeneratorSeed = GetIntFromSeed(hub.originalSeed);
  }
}

Routine ZRNLoading::StartNewGame() {
  const Ref<GM> difficulty = FindComponent<GM>();
  difficulty->easy = MainMenuPreferences::easy;
  difficulty->normal = MainMenuPreferences::normal;
  difficulty->hard = MainMenuPreferences::hard;
  newGameObject->SetActive(true);

  const Ref<MapGenerator> generator = FindComponent<MapGenerator>();
  generator->randomSeed = RoomTemplates::instance->GeneratorSeed;
  if (MainMenuPreferences::mapName.empty()) {
    co_await generator->CreateMap();
  } else if (FindComponent<SaveLoad>()->LoadTemplate(MainMenuPreferences::mapName, false)) {
    // A named map brings its own rooms, so the generator only completes it instead of creating
    // one.
    generator->CompleteMap();
    co_await NextFrame();
  } else {
    GiveUp();
    // Everything below needs a map, so a failed template must end the routine here.
    co_return;
  }
  // The last row of rooms must start before it is switched off.
  co_await NextFrame();

  RoomTemplates::instance->roomsCount = CountRooms();
  // Has to come before Spawn, because it gives the statue's spawner the spawn point of the
  // opening.
  if (MainMenuPreferences::intro) BuildOpeningSet();
  Navigation::Build();
  FindComponent<ZRN173Spawner>()->Spawn();
  StartRoomActivation();
  // Holds the player still while the loading screen is up. The player field must be filled in by
  // now.
  player->GetComponent<CharacterController>()->SetEnabled(false);
  LoadingStatus::SetProgress(kPercentWhenPopulated);
  GetComponent<DoorSpawner>()->SpawnDoors();
  // Set last, so that play can't begin on a half-built level.
  LoadingStatus::SetAction([self = Ref(this)] { self->BeginPlay(); });
}

// Shared by Load and BeginOutbreak, and needs the player to be set. BeginOpening doesn't call it,
// so the opening starts without this release.
void ZRNLoading::ReleasePlayer() const {
  SetPlayerMobile(true);
  const auto culling = player->GetComponent<Enable_Disable>();
  culling->SetEnabled(true);
  culling->updateObjects();
}

void ZRNLoading::BuildOpeningSet() {
  // The copy is also the sign by which BeginPlay picks the opening; while it is null the outbreak
  // starts instead.
  intro = Instantiate(openingSet);
  FindComponent<ZRN173Spawner>()->introSpawnPoint = intro->GetComponent<WakeUp>()->spawnPoint;
}

void ZRNLoading::BeginPlay() const {
  if (intro) {
    BeginOpening();
  } else {
    BeginOutbreak();
  }
  Settings::instance->UpdateSettings();
}

void ZRNLoading::BeginOpening() const {
  intro->SetActive(true);
  // The opening has its own copies.
  for (const Ref<ItemScript>& document : {docORI, doc173}) Destroy(document->Owner());
}

void ZRNLoading::BeginOutbreak() const {
  ReleasePlayer();
  SoundOutbreakAlarm();
  FindComponent<Blink>()->EnableBlackScreenForTime(kOpeningBlinkSeconds);
  // Without the opening the two documents go straight into the inventory, where BeginOpening would
  // destroy them.
  for (const Ref<ItemScript>& document : {docORI, doc173}) Inventory::instance->AddItem(*document);
}

}  // namespace kessfall
