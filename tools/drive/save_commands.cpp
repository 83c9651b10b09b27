/*
 * Saves the running level through its own SaveLoad component and answers with the path of the
 * save. Both a missing component and a failed save end in an exception.
 */
#include "drive/command.h"
#include "persistence/save_files.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"

namespace kessfall::drive {
namespace {

Json Save(Driver&, Arguments& arguments) {
  arguments.End();
  const Ref<SaveLoad> saves = FindComponent<SaveLoad>();
  if (!saves) throw std::runtime_error("no level is running");
  // `canSave` only chooses the message, after the save has failed.
  if (!saves->Save()) throw std::runtime_error(saves->canSave ? "the save was not written" : "saving is forbidden now");
  return {{"path", Storage::PathOf(SavePath(saves->saveName)).string()}};
}

const Commands kCommands{{"save", Save}};

}  // namespace
}  // namespace kessfall::drive
