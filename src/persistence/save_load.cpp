/*
 * Saves the running level and replaces it by a saved one. SaveGame records the objects and lets
 * the subjects fill in the rest. LoadGame reads and checks the file first and only then starts
 * LoadLevel, a routine that clears the level, waits, rebuilds it with time stopped and then starts
 * the rooms' activation. While isLoading_ is set by that routine, both saving and a second load
 * are refused.
 */
#include "persistence/save_load.h"

#include <fmt/chrono.h>

#include "facility/level_hub.h"
#include "facility/level_start.h"
#include "facility/room_activation.h"
#include "facility/spawner.h"
#include "persistence/level_objects.h"
#include "persistence/save_check.h"
#include "persistence/save_files.h"
#include "persistence/save_format.h"
#include "persistence/subjects/subjects.h"
#include "persistence/teardown.h"
#include "platform/core/log.h"
#include "platform/navigation/navigation.h"
#include "platform/os/application.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/loading_screen.h"

namespace kessfall {
namespace {

/// For the timers of what outlives a level to run out.
constexpr float kEmptySeconds = 3;

/// For a player who is in no room's box, as in the very middle of a doorway.
void ActivateNearestRooms() {
  const auto boxes = FindComponents<RoomSHOpt>(Inactive::kInclude);
  if (boxes.empty()) return;
  const Ref<RoomSHOpt> nearest = std::ranges::min(
      boxes, {}, [](const auto& box) { return Distance(box->originalObject->Position(), PlayerObject().Position()); });
  auto& active = RoomTemplates::instance->nearCSOpt;
  // Replaces the list of active rooms; the box's own room is added to its neighbours, and empty
  // references are skipped below.
  active.assign(nearest->nearRooms.begin(), nearest->nearRooms.end());
  active.push_back(nearest->originalObject);
  for (const Ref<GameObject>& room : active) {
    if (room) room->SetActive(true);
  }
}

}  // namespace

KESSFALL_COMPONENT(SaveLoad);

void SaveLoad::Describe(Fields& fields) {
  fields.State("canSave", canSave);
  fields.State("saveName", saveName);
  fields.State("canMove173", canMove173);
}

bool SaveLoad::SaveGame(std::string_view sv) const {
  if (!canSave || isLoading_ || !Health::instance || Health::instance->HasDied()) return false;
  LevelSaveable save;
  save.SaveVersion = kSaveVersion;
  save.SaveTime = fmt::format("{:%d/%m/%Y %H:%M:%S}", Application::LocalTime());
  save.ots_list = RecordLevelObjects();
  // The same subjects run in the same order on restoring, only with the other Transfer.
  for (const Subject subject : kSubjects) subject(save, Transfer::Saving());
  return WriteLevel(SavePath(sv), save, RequirePlayable, "saved");
}

bool SaveLoad::LoadGame(std::string_view sv, bool dontShow) {
  if (isLoading_) return false;
  std::optional<LevelSaveable> save = ReadLevel(SavePath(sv), RequirePlayable);
  if (!save) return false;
  // Set only once the file has passed, so that a later Save goes to the file that was loaded.
  saveName = WithEnding(sv, kSaveEnding);
  StartRoutine(LoadLevel(std::move(*save), dontShow));
  return true;
}

// The level is taken by value, since the routine goes on after LoadGame has returned.
Routine SaveLoad::LoadLevel(LevelSaveable save, bool dontShow) {
  isLoading_ = true;
  if (!dontShow) LoadingStatus::ShowLoadingScreen();
  // With the scale at 0, the timers that the wait below is for would stand still.
  Time::SetScale(1);
  TearDownLevel();
  co_await Seconds(kEmptySeconds);

  // Nothing may move, or kill the player, before they can see.
  Time::SetScale(0);
  Rebuild(save);
  // Every room must start before it is switched off.
  co_await NextFrame();
  co_await EndOfFrame();
  Guard(LevelLoaded);
  co_await FindComponent<ZRNLoading>()->Load();

  isLoading_ = false;
  if (dontShow) co_return;
  LoadingStatus::Hide();
  Time::SetScale(1);
}

// The objects come first, then the player, then the subjects, and navigation is built last, over
// what now stands.
void SaveLoad::Rebuild(LevelSaveable& save) {
  RestoreLevelObjects(save);
  Guard([] { IntroducePlayer(PlayerObject()); });
  for (const Subject subject : kSubjects) Guard([&] { subject(save, Transfer::Restoring()); });
  Navigation::Build();
}

void SaveLoad::LevelLoaded() {
  StartRoomActivation();
  const auto boxes = FindComponents<RoomSHOpt>();
  for (const Ref<RoomSHOpt>& box : boxes) box->updRooms();
  if (boxes.empty()) ActivateNearestRooms();
  // Only now, since the 178 glasses fill every room that is switched on.
  ItemsStatus::instance->LoadSave();
}

void AllowSaving(bool allowed) {
  // Does nothing where there is no SaveLoad.
  if (const auto saves = FindComponent<SaveLoad>()) saves->canSave = allowed;
}

}  // namespace kessfall
