#include "facility/level_start.h"

#include "events/opening/outbreak_alarm.h"
#include "facility/door_culling.h"
#include "facility/door_placement.h"
#include "facility/generation/map_generator.h"
#include "facility/level_hub.h"
#include "facility/room_activation.h"
#include "facility/room_trigger.h"
#include "facility/spawner.h"
#include "persistence/save_load.h"
#include "platform/core/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "shell/difficulty.h"
#include "shell/loading_screen.h"
#include "shell/menu_choices.h"
#include "shell/seed_text.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr int kPercentWhenPopulated = 33;
constexpr float kOpeningBlinkSeconds = 0.2f;

/// Leaves only the player's room switched on.
void StartRoomActivation(const std::vector<Ref<Rooms>>& rooms) {
  for (const Ref<Rooms>& room : rooms) {
    const auto boxes = room->GetComponentsInChildren<RoomSHOpt>(Inactive::kInclude);
    if (boxes.empty()) Log::Info("{} dont have RoomSHOpt", room->Name());
    for (const Ref<RoomSHOpt>& box : boxes) box->waitforgeneration();
  }
}

int CountRooms() {
  return std::ranges::count_if(FindComponents<AmbienceRoom>(), [](const auto& box) { return !box->notCountAsRoom; });
}

}  // namespace

KESSFALL_COMPONENT(ZRNLoading);

void ZRNLoading::Describe(Fields& fields) {
  fields.Required("newGameObject", newGameObject);
  fields.Required("docORI", docORI);
  fields.Required("doc173", doc173);
  fields.State("player", player);
}

Routine ZRNLoading::Run() {
  ChooseSeed();
  if (MainMenuPreferences::intro) RoomTemplates::instance->intro = true;
  if (!MainMenuPreferences::saveName.empty()) FindComponent<SaveLoad>()->saveName = MainMenuPreferences::saveName;
  co_await StartNewGame();
}

void ZRNLoading::ChooseSeed() {
  RoomTemplates& hub = *RoomTemplates::instance;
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
  co_await generator->CreateMap();
  // The last row of rooms must start before it is switched off.
  co_await NextFrame();

  RoomTemplates::instance->roomsCount = CountRooms();
  Navigation::Build();
  FindComponent<ZRN173Spawner>()->Spawn();
  StartRoomActivation(generator->spawnedRooms);
  player->GetComponent<CharacterController>()->SetEnabled(false);
  LoadingStatus::SetProgress(kPercentWhenPopulated);
  GetComponent<DoorSpawner>()->SpawnDoors();
  LoadingStatus::SetAction([self = Ref(this)] { self->BeginPlay(); });
}

void ZRNLoading::BeginPlay() const {
  SetPlayerMobile(true);
  const auto culling = player->GetComponent<Enable_Disable>();
  culling->SetEnabled(true);
  culling->updateObjects();
  SoundOutbreakAlarm();
  FindComponent<Blink>()->EnableBlackScreenForTime(kOpeningBlinkSeconds);
  for (const Ref<ItemScript>& document : {docORI, doc173}) Inventory::instance->AddItem(*document);
  Settings::instance->UpdateSettings();
}

}  // namespace kessfall
