// The reader of saves and map templates, which share a format: what it accepts it must be able to write and read
// again unchanged, and the checks that come before a restore must answer every record it gives.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "persistence/level_objects.h"
#include "persistence/save_check.h"
#include "persistence/save_format.h"
#include "platform/content/asset.h"

// Only the map editor writes templates, so each save among the seeds is joined by one of the same objects, whose places
// stand for the editor's used cells.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace kessfall;
  namespace fs = std::filesystem;
  for (int argument = 1; argument < *argc; ++argument) {
    std::error_code notAFolder;
    for (const auto& entry : fs::directory_iterator((*argv)[argument], notAFolder)) {
      if (entry.path().extension() != ".sav") continue;
      const LevelSaveable save = DecodeLevel(ReadWholeFile(entry.path()));
      LevelSaveable map;
      map.MapEditor_RoomData.emplace();
      for (const SaveableLevelObject& object : save.ots_list) {
        if (IsPlayer(object)) continue;
        map.ots_list.push_back(object);
        map.MapEditor_RoomData->push_back({object.posX, object.posZ});
      }
      std::ofstream(fs::path(entry.path()).replace_extension(".MT"), std::ios::binary) << EncodeLevel(map);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LevelSaveable level;
  try {
    level = DecodeLevel(bytes);
  } catch (const nrbf::FormatError&) {
    return 0;
  }
  // The menu reads the version alone; a file that reads whole must give it the same one.
  if (DecodeSaveVersion(bytes) != level.SaveVersion) std::abort();
  try {
    RequirePlayable(level);
  } catch (const nrbf::FormatError&) {
  }
  const std::string written = EncodeLevel(level);
  if (EncodeLevel(DecodeLevel(written)) != written) std::abort();
  return 0;
}
